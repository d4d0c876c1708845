/*
 * Writes DateTime values as text and reads them back by the patterns and names of a culture.
 * FieldsOf expands a standard one-letter format and splits the pattern into fields, which
 * FieldText renders one by one and DateReader matches in the same order. TryParse first reads
 * leniently, without a full pattern, and then falls back to the exact general format. Either way
 * the reader gathers the parts in its members, and Result alone combines them into a DateTime.
 */
#include <span>

#include "engine/base/DateTime.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Strings.h"
#include "engine/base/formats/TimePattern.h"

namespace Engine {
namespace {

using Detail::TimeField;
using Detail::TimeScanner;

std::string StandardPattern(char format, const Culture& culture) {
    switch (format) {
        case 'd': return culture.shortDatePattern;
        case 'D': return culture.longDatePattern;
        case 't': return culture.shortTimePattern;
        case 'T': return culture.longTimePattern;
        case 'f': return culture.longDatePattern + " " + culture.shortTimePattern;
        case 'F': return culture.longDatePattern + " " + culture.longTimePattern;
        case 'g': return culture.shortDatePattern + " " + culture.shortTimePattern;
        case 'G': return culture.shortDatePattern + " " + culture.longTimePattern;
        case 's': return "yyyy-MM-ddTHH:mm:ss";
        case 'u': return "yyyy-MM-dd HH:mm:ssZ";
        case 'o':
        case 'O': return "yyyy-MM-ddTHH:mm:ss.fffffffK";
        case 'r':
        // GMT is quoted because its M would otherwise count as a month field.
        case 'R': return "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
    }
    throw FormatException(fmt::format("'{}' is not a date format.", format));
}

// A single character is always taken as a standard format, so "d" means the short date and not the
// day of the month. No format means "G".
std::vector<TimeField> FieldsOf(std::string_view format, const Culture& culture) {
    if (format.empty()) format = "G";
    return Detail::SplitTimePattern(format.size() == 1 ? StandardPattern(format[0], culture) : std::string(format),
                                    "yMdHhmsftzK");
}

std::string OffsetText(TimeSpan offset, int width) {
    // The pattern form of TimeSpan::ToString leaves out the sign, so it is added here. An offset
    // of -5:30 gives "-05:30" from width 3 on, and "-05" at width 2.
    return (offset < TimeSpan::Zero ? "-" : "+") + offset.ToString(width >= 3 ? "hh:mm" : std::string(width, 'h'));
}

std::string FieldText(DateTime time, const TimeField& field, const Culture& culture) {
    const auto padded = [&](int part) { return fmt::format("{:0{}}", part, field.width); };
    const bool isUtc = time.Kind() == DateTimeKind::Utc;
    switch (field.letter) {
        // One or two letters keep the last two digits of the year: 2005 is "5" for "y" and "05"
        // for "yy".
        case 'y': return padded(field.width <= 2 ? time.Year() % 100 : time.Year());
        case 'M':
            if (field.width <= 2) return padded(time.Month());
            return (field.width == 3 ? culture.shortMonthNames : culture.monthNames)[time.Month() - 1];
        case 'd':
            if (field.width <= 2) return padded(time.Day());
            return (field.width == 3 ? culture.shortDayNames : culture.dayNames)[static_cast<int>(time.GetDayOfWeek())];
        case 'H': return padded(time.Hour());
        // Maps 0 to 12, 12 to 12 and 13 to 1, so that midnight and noon both read 12.
        case 'h': return padded((time.Hour() + 11) % 12 + 1);
        case 'm': return padded(time.Minute());
        case 's': return padded(time.Second());
        case 'f': return Detail::FractionText(time.Ticks(), field.width);
        // A single "t" cuts the mark to "A" or "P".
        case 't': return std::string(time.Hour() < 12 ? "AM" : "PM").substr(0, field.width);
        case 'z': return OffsetText(isUtc ? TimeSpan::Zero : time.LocalUtcOffset(), field.width);
        case 'K':
            if (time.Kind() == DateTimeKind::Local) return OffsetText(time.LocalUtcOffset(), 3);
            // A time that is neither local nor UTC gets no zone at all.
            return isUtc ? "Z" : "";
    }
    return field.literal;
}

// Reads one text once: the scanner moves forward and the parts stay in the members, so each
// attempt needs a new reader. Parts that the text leaves out keep their defaults, midnight on the
// first of January of year 1. The culture is held by reference and must outlive the reader.
class DateReader {
public:
    DateReader(std::string_view text, const Culture& culture) : m_Scanner(text), m_Culture(culture) {}

    std::optional<DateTime> ReadExact(const std::vector<TimeField>& fields) {
        // Relies on all_of going in order and stopping at the first mismatch, since each call
        // moves the scanner.
        const bool matches = std::ranges::all_of(fields, [this](const TimeField& field) { return ReadField(field); });
        return matches ? Result() : std::nullopt;
    }

    std::optional<DateTime> ReadLenient() {
        if (!ReadLenientDate()) return std::nullopt;
        m_Scanner.SkipAny("., T");
        // Without digits here there is no time of day, and the text may go on only with a zone.
        if (m_Scanner.DigitsAhead() > 0 && !ReadLenientTime()) return std::nullopt;
        return ReadZone() ? Result() : std::nullopt;
    }

private:
    // Reports whether a number was read, so that reads can be chained with &&. A failed read sets
    // the part to 0, which doesn't matter where the caller gives up.
    static bool Store(std::optional<int> number, int& part) {
        part = number.value_or(0);
        return number.has_value();
    }

    // 49 becomes 2049 and 50 becomes 1950.
    static int FullYear(int twoDigits) { return twoDigits + (twoDigits < 50 ? 2000 : 1900); }

    /// The name's place in its list, from 1.
    std::optional<int> ReadName(std::span<const std::string> names, std::span<const std::string> shortNames) {
        // Full names go first; otherwise "Mar" would match the start of "March" and leave "ch"
        // unread.
        for (const auto list : {names, shortNames}) {
            // From the end, since some languages number their months and "1" begins "10".
            for (int number = static_cast<int>(list.size()); number > 0; --number) {
                if (m_Scanner.Skip(list[number - 1])) return number;
            }
        }
        return std::nullopt;
    }

    std::optional<int> ReadMonthName() { return ReadName(m_Culture.monthNames, m_Culture.shortMonthNames); }
    bool SkipDayName() { return ReadName(m_Culture.dayNames, m_Culture.shortDayNames).has_value(); }

    bool ReadHalfOfDay() {
        const bool isAfternoon = m_Scanner.Skip("P");
        if (!isAfternoon && !m_Scanner.Skip("A")) return false;
        m_Scanner.Skip("M");
        // Kept apart from the hour until Result. A start of 0 differs from no mark at all, as it
        // turns hour 12 into 0.
        m_HalfOfDayStart = isAfternoon ? 12 : 0;
        return true;
    }

    /// True also when there is no zone.
    bool ReadZone() {
        // A signed offset may still follow, as in "GMT+2", and then replaces the zero.
        if (m_Scanner.Skip("Z") || m_Scanner.Skip("GMT")) m_Offset = TimeSpan::Zero;
        const bool isBehind = m_Scanner.Skip("-");
        if (!isBehind && !m_Scanner.Skip("+")) return true;
        const auto hours = m_Scanner.Number(1, 2);
        // Colon and minutes are both optional, so "+02", "+0230" and "+02:30" are all read. A sign
        // without hours fails.
        m_Scanner.Skip(":");
        const TimeSpan offset(hours.value_or(0), m_Scanner.Number(2, 2).value_or(0), 0);
        // The sign is applied to the whole offset; on the hours alone it would be lost for
        // "-00:30".
        m_Offset = isBehind ? -offset : offset;
        return hours.has_value();
    }

    bool ReadField(const TimeField& field) {
        // A single letter accepts one or two digits, a double one exactly two.
        const auto number = [&] { return m_Scanner.Number(std::min(field.width, 2), 2); };
        switch (field.letter) {
            case 'y':
                if (field.width > 2) return Store(m_Scanner.Number(4, 4), m_Year);
                // The second Store runs only after the first has filled m_Year, which it then
                // expands to a full year.
                return Store(number(), m_Year) && Store(FullYear(m_Year), m_Year);
            case 'M': return Store(field.width > 2 ? ReadMonthName() : number(), m_Month);
            // A day name is passed over without being compared with the date.
            case 'd': return field.width > 2 ? SkipDayName() : Store(number(), m_Day);
            case 'H':
            // Both clocks are read alike; Result applies the half of the day.
            case 'h': return Store(number(), m_Hour);
            case 'm': return Store(number(), m_Minute);
            case 's': return Store(number(), m_Second);
            case 'f': return Store(m_Scanner.Fraction(), m_FractionTicks);
            case 't': return ReadHalfOfDay();
            case 'z':
            case 'K': return ReadZone();
        }
        return m_Scanner.Skip(field.literal);
    }

    // Collects numbers first and assigns them at the end, because a month name may turn up
    // anywhere and changes what the numbers mean. More than two leading digits mean year, month,
    // day; otherwise the culture's short pattern decides whether day or month comes first.
    bool ReadLenientDate() {
        SkipDayName();
        const std::string& pattern = m_Culture.shortDatePattern;
        const bool isYearFirst = m_Scanner.DigitsAhead() > 2;
        std::vector<int*> unread = {&m_Month, &m_Day, &m_Year};
        if (pattern.find('d') < pattern.find('M')) unread = {&m_Day, &m_Month, &m_Year};
        if (isYearFirst) unread = {&m_Year, &m_Month, &m_Day};

        std::vector<int> numbers;
        bool hasShortYear = false;
        while (numbers.size() < unread.size()) {
            m_Scanner.SkipAny(" ,./-");
            // Set anew on each pass, so after the loop it describes the last piece read: "3/4/24"
            // has a short year, "3/4/2024" has not.
            hasShortYear = !isYearFirst && m_Scanner.DigitsAhead() <= 2;
            if (const auto number = m_Scanner.Number(1, 4)) {
                numbers.push_back(*number);
            } else if (!Store(ReadMonthName(), m_Month) || std::erase(unread, &m_Month) == 0) {
                return false;
            }
        }
        // Both lists have the same length here, as the loop ends only when they meet.
        for (std::size_t index = 0; index < unread.size(); ++index) *unread[index] = numbers[index];
        if (hasShortYear) m_Year = FullYear(m_Year);
        return true;
    }

    // Only the hour is required, so "3 PM" is enough. A separator commits to the next part,
    // however: "12:" fails.
    bool ReadLenientTime() {
        if (!Store(m_Scanner.Number(1, 2), m_Hour)) return false;
        if (m_Scanner.SkipAny(":.") && !Store(m_Scanner.Number(1, 2), m_Minute)) return false;
        if (m_Scanner.SkipAny(":.") && !Store(m_Scanner.Number(1, 2), m_Second)) return false;
        if (m_Scanner.Skip(".") && !Store(m_Scanner.Fraction(), m_FractionTicks)) return false;
        m_Scanner.SkipAny(" ");
        if (ReadHalfOfDay()) m_Scanner.SkipAny(" ");
        return true;
    }

    std::optional<DateTime> Result() const {
        // Leftover text makes the whole reading fail, in the exact and the lenient way alike.
        if (!m_Scanner.IsAtEnd()) return std::nullopt;
        // With a mark, 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15.
        const int hour = m_HalfOfDayStart ? m_Hour % 12 + *m_HalfOfDayStart : m_Hour;
        try {
            const DateTime time =
                DateTime(m_Year, m_Month, m_Day, hour, m_Minute, m_Second) + TimeSpan(m_FractionTicks);
            // Taking the offset away gives UTC, so 12:00 at +02:00 is 10:00, which is then turned
            // into local time. Without an offset the time stays as written.
            return m_Offset ? (time - *m_Offset).ToLocalTime() : time;
        } catch (const ArgumentOutOfRange&) {
            return std::nullopt;
        }
    }

    TimeScanner m_Scanner;
    const Culture& m_Culture;
    int m_Year = 1;
    int m_Month = 1;
    int m_Day = 1;
    int m_Hour = 0;
    int m_Minute = 0;
    int m_Second = 0;
    int m_FractionTicks = 0;
    std::optional<int> m_HalfOfDayStart;  // some cultures write it before the hour
    std::optional<TimeSpan> m_Offset;
};

// Gives the throwing parsers their shared error.
DateTime Require(std::optional<DateTime> time, std::string_view text) {
    if (!time) throw FormatException(fmt::format("'{}' is not a valid date and time.", text));
    return *time;
}

}  // namespace

std::string DateTime::ToString(std::string_view format, const Culture& culture) const {
    std::string result;
    for (const TimeField& field : FieldsOf(format, culture)) result += FieldText(*this, field, culture);
    return result;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, const Culture& culture) {
    text = Strings::TrimView(text);
    if (const auto time = DateReader(text, culture).ReadLenient()) return time;
    // Catches what the lenient order can't read, such as a half-of-day mark before the hour.
    return TryParseExact(text, "G", culture);
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format,
                                                const Culture& culture) {
    return DateReader(text, culture).ReadExact(FieldsOf(format, culture));
}

DateTime DateTime::Parse(std::string_view text, const Culture& culture) {
    return Require(TryParse(text, culture), text);
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format, const Culture& culture) {
    return Require(TryParseExact(text, format, culture), text);
}

}  // namespace Engine
