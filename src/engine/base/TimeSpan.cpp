/*
 * Converts between text, separate time parts and a signed count of ticks. The part-wise
 * constructor goes through FromMilliseconds, Parse goes through TryParse, and the default text
 * form is written as a pattern for ToString itself. Spans out of range throw Overflow in
 * arithmetic, whereas TryParse answers them with an empty result.
 */
#include "engine/base/TimeSpan.h"

#include <cmath>

#include "engine/base/Exceptions.h"
#include "engine/base/Strings.h"
#include "engine/base/formats/TimePattern.h"

namespace Engine {
namespace {

constexpr const char* kTooLong = "The time span is too long.";

/// Reads "mm[:ss[.fffffff]]".
std::optional<TimeSpan> ScanMinutes(Detail::TimeScanner& scanner) {
    const auto minutes = scanner.Number(1, 2);
    const auto seconds = scanner.Skip(":") ? scanner.Number(1, 2) : 0;
    const auto ticks = scanner.Skip(".") ? scanner.Fraction() : 0;
    // A part that is left out counts as zero, but a separator with no readable number after it
    // makes the whole text fail.
    if (!minutes || !seconds || !ticks || *minutes > 59 || *seconds > 59) return std::nullopt;
    return TimeSpan(0, *minutes, *seconds) + TimeSpan(*ticks);
}

}  // namespace

// The double 24.0 keeps large arguments from overflowing int before the range is checked. Parts
// may exceed their usual limits: 90 minutes make an hour and a half.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : TimeSpan(FromMilliseconds((((days * 24.0 + hours) * 60.0 + minutes) * 60.0 + seconds) * 1000.0 + milliseconds)) {}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    // NaN compares false with everything and would slip through the range check below.
    if (std::isnan(milliseconds)) throw ArgumentException("A time span cannot be made from NaN.");
    // Checked before the conversion and the multiplication, neither of which could report an
    // overflow. Fractions of a millisecond are rounded away, so 1.5 becomes 2.
    if (std::abs(std::round(milliseconds)) > INT64_MAX / TicksPerMillisecond) throw Overflow(kTooLong);
    return TimeSpan(std::llround(milliseconds) * TicksPerMillisecond);
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    Detail::TimeScanner scanner(Strings::TrimView(text));
    const bool isNegative = scanner.Skip("-");
    const auto first = scanner.Number(1, 8);
    if (!first || *first > MaxValue.Days()) return std::nullopt;
    // A number on its own is days: "5" is five days, not five hours.
    if (scanner.IsAtEnd()) return FromDays(isNegative ? -*first : *first);

    const bool hasDays = scanner.Skip(".");
    // What follows the first number decides its meaning: "1.02:03" is one day, two hours and three
    // minutes, "02:03" just two hours and three minutes.
    const auto hours = hasDays ? scanner.Number(1, 2) : first;
    const auto rest = scanner.Skip(":") ? ScanMinutes(scanner) : std::nullopt;
    if (!hours || *hours > 23 || !rest || !scanner.IsAtEnd()) return std::nullopt;

    const TimeSpan days = FromDays(hasDays ? *first : 0);
    const TimeSpan time = FromHours(*hours) + *rest;
    // Adding first could throw Overflow, so the room left beside the days is compared instead.
    if (time > MaxValue - days) return std::nullopt;
    return isNegative ? -(days + time) : days + time;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    if (const auto span = TryParse(text)) return *span;
    throw FormatException(fmt::format("'{}' is not a time span.", text));
}

std::string TimeSpan::ToString(std::string_view format) const {
    if (format.empty() || format == "c") {
        // Calls itself once with a full pattern. The sign is put in here because the fields show
        // magnitudes only; minus 90 seconds gives "-00:01:30".
        return ToString(fmt::format("{}{}hh:mm:ss{}", m_Ticks < 0 ? "-" : "", Days() != 0 ? "d." : "",
                                    m_Ticks % TicksPerSecond != 0 ? ".fffffff" : ""));
    }
    std::string result;
    for (const Detail::TimeField& field : Detail::SplitTimePattern(format, "dhmsf")) {
        const auto padded = [&](int part) { return fmt::format("{:0{}}", std::abs(part), field.width); };
        switch (field.letter) {
            case 'd': result += padded(Days()); break;
            case 'h': result += padded(Hours()); break;
            case 'm': result += padded(Minutes()); break;
            case 's': result += padded(Seconds()); break;
            case 'f': result += Detail::FractionText(m_Ticks, field.width); break;
            default: result += field.literal;
        }
    }
    return result;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    TimeSpan sum;
    // Signed overflow is undefined in C++, so the builtin detects it and the wrapped sum is
    // dropped.
    if (__builtin_add_overflow(m_Ticks, other.m_Ticks, &sum.m_Ticks)) throw Overflow(kTooLong);
    return sum;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    TimeSpan difference;
    // Subtracts directly instead of adding the negation, as the lowest tick count has no positive
    // counterpart.
    if (__builtin_sub_overflow(m_Ticks, other.m_Ticks, &difference.m_Ticks)) throw Overflow(kTooLong);
    return difference;
}

}  // namespace Engine
