#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Culture.h"
#include "engine/base/EnumNames.h"
#include "engine/base/TimeSpan.h"

namespace Engine {

enum class DateTimeKind { Unspecified, Utc, Local };
ENGINE_ENUM(DateTimeKind, Unspecified, Utc, Local);

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
ENGINE_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// A Gregorian date and time from the year 1 to 9999, in ticks of 100 nanoseconds. Making one outside that range, or
/// one that does not exist, throws ArgumentOutOfRange. Comparing and subtracting ignore the kind.
class DateTime {
public:
    static const DateTime MinValue, MaxValue, UnixEpoch;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : m_Ticks(ticks), m_Kind(kind) {
        if (ticks < 0 || ticks > kMaxTicks) ThrowOutOfRange();
    }
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    /// By the platform's wall clock, which the player can set.
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    static DateTime Today() { return Now().Date(); }
    static DateTime FromUnixSeconds(double seconds) { return UnixEpoch.AddSeconds(seconds); }
    static int DaysInMonth(int year, int month);

    /// Takes a date with an optional time and zone: year first ("2027-01-15T12:00:00Z"), with a month's name, or in
    /// the culture's order (invariant: "1/15/2027 3:04 PM"). A text with a zone gives that moment as local time.
    static std::optional<DateTime> TryParse(std::string_view text, const Culture& culture = Culture::Invariant());
    /// Takes only what ToString writes for that format.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format,
                                                 const Culture& culture = Culture::Invariant());
    /// These throw FormatException where the two above give nothing.
    static DateTime Parse(std::string_view text, const Culture& culture = Culture::Invariant());
    static DateTime ParseExact(std::string_view text, std::string_view format,
                               const Culture& culture = Culture::Invariant());

    constexpr std::int64_t Ticks() const { return m_Ticks; }
    DateTimeKind Kind() const { return m_Kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    DayOfWeek GetDayOfWeek() const { return static_cast<DayOfWeek>((m_Ticks / TimeSpan::TicksPerDay + 1) % 7); }
    int DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(m_Ticks % TimeSpan::TicksPerDay); }
    /// Takes the reading as UTC, whatever the kind.
    double ToUnixSeconds() const { return (*this - UnixEpoch).TotalSeconds(); }

    /// The same reading under another kind.
    DateTime WithKind(DateTimeKind kind) const { return DateTime(m_Ticks, kind); }
    /// An unspecified time is taken to be of the other kind. Both stop at the ends of the range.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    /// How far the device's zone is ahead of UTC at this moment. An unspecified time is taken as local.
    TimeSpan LocalUtcOffset() const;

    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }

    /// A pattern of y M d H h m s f t z K ("yyyy-MM-dd HH:mm"), or one of the standard formats d D t T f F g G s u o r.
    /// With no format it is G: "MM/dd/yyyy HH:mm:ss" in the invariant culture.
    std::string ToString(std::string_view format = {}, const Culture& culture = Culture::Invariant()) const;

    DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(m_Ticks) + span).Ticks(), m_Kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    bool operator==(const DateTime& other) const { return m_Ticks == other.m_Ticks; }
    auto operator<=>(const DateTime& other) const { return m_Ticks <=> other.m_Ticks; }

private:
    static constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

    [[noreturn]] static void ThrowOutOfRange();

    std::int64_t m_Ticks = 0;
    DateTimeKind m_Kind = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{kMaxTicks};
inline constexpr DateTime DateTime::UnixEpoch{719'162 * TimeSpan::TicksPerDay, DateTimeKind::Utc};

}  // namespace Engine
