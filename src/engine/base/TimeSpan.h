#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A signed length of time, in ticks of 100 nanoseconds. Arithmetic that leaves the range throws Overflow.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
    static const TimeSpan Zero, MinValue, MaxValue;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : m_Ticks(ticks) {}
    TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    /// These round to the nearest millisecond.
    static TimeSpan FromDays(double days) { return FromMilliseconds(days * 86'400'000.0); }
    static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * 3'600'000.0); }
    static TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 60'000.0); }
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000.0); }
    static TimeSpan FromMilliseconds(double milliseconds);

    /// Takes "[-]d" and "[-][d.]hh:mm[:ss[.fffffff]]".
    static std::optional<TimeSpan> TryParse(std::string_view text);
    /// Throws FormatException where TryParse gives nothing.
    static TimeSpan Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return m_Ticks; }

    /// The parts, each with the sign of the whole.
    int Days() const { return static_cast<int>(m_Ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(m_Ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(m_Ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(m_Ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(m_Ticks / TicksPerMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(m_Ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(m_Ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(m_Ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(m_Ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(m_Ticks) / TicksPerMillisecond; }

    /// Without its sign.
    TimeSpan Duration() const { return m_Ticks < 0 ? -*this : *this; }

    /// "[-][d.]hh:mm:ss[.fffffff]", or the unsigned parts in a pattern of d, h, m, s and f such as "mm\\:ss".
    std::string ToString(std::string_view format = {}) const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return TimeSpan() - *this; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t m_Ticks = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};

}  // namespace Engine
