/*
 * Checks how numbers, text and dates are written and read, in the invariant culture and in named
 * ones. Formatting goes from a typed Value through a format string to text, and the tests are
 * mostly tables of input and expected result. Parsing is tested against the same rules, with
 * TryParse giving nothing where the text does not fit and Parse throwing.
 */
#include "engine/base/Format.h"

#include <gmock/gmock.h>

#include "engine/base/DateTime.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Strings.h"

namespace Engine {
namespace {

TEST(FormatTest, WritesNumbers) {
    // The type held in the Value counts, not just the number: a float shows seven digits, so
    // 16777216 becomes 1.677722E+07 unless "R" asks for all of them. Halves round away from zero
    // as the decimal text reads, so 2.675 gives 2.68, and a result of zero loses its minus. A
    // comma after the last digit place divides by 1000: 12500 is 12.5, shown as 13K.
    const std::tuple<Value, const char*, const char*> cases[] = {
        {250.0f, "", "250"},
        {0.1f, "", "0.1"},
        {1e15, "", "1E+15"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {16777216.0f, "", "1.677722E+07"},
        {16777216.0f, "R", "16777216"},
        {1.0 / 3, "R", "0.33333333333333331"},
        {INT64_MIN, "", "-9223372036854775808"},
        {-7, "D3", "-007"},
        {255, "X4", "00FF"},
        {2.675, "F2", "2.68"},
        {999.96, "N1", "1,000.0"},
        {-0.001, "F1", "0.0"},
        {0.5, "F0", "1"},
        {1234.5, "E2", "1.23E+003"},
        {5, "00", "05"},
        {0, "#", ""},
        {0.5, "#.##", ".5"},
        {3.0, "0.", "3"},
        {1234567, "#,0", "1,234,567"},
        {0.256, "0.0%", "25.6%"},
        {-3, "0;(0)", "(3)"},
        {12500, "0,'K'", "13K"},
        {true, "", "True"},
    };
    for (const auto& [value, format, expected] : cases) EXPECT_EQ(ToText(value, format), expected) << format;
    // The culture is found with an underscore as well as a hyphen. German swaps the two
    // separators.
    EXPECT_EQ(ToText(1234.5, "N2", Culture::Get("de_DE")), "1.234,50");
    EXPECT_EQ(ToText(4.99, "C", Culture::Get("en-US")), "$4.99");
}

TEST(FormatTest, FillsHolesAndRejectsBadPatterns) {
    // Doubled braces stand for themselves, so "{{{1}}}" is a brace, the second argument and a
    // brace. A positive width pads on the left, a negative one on the right.
    EXPECT_EQ(Format("{{{1}}} {0:00}|{0,3}|{0,-3}|", 7, "x"), "{x} 07|  7|7  |");
    // Only argument 0 is given, so "{1}" points past the end. The last pattern is refused for its
    // huge width, before any such padding is made.
    for (const char* pattern : {"{1}", "{0", "}", "{x}", "{0:Q}", "{0,99999999}"}) {
        EXPECT_THROW(Format(pattern, 1), FormatException) << pattern;
    }
}

TEST(FormatTest, ParsesNumbers) {
    EXPECT_EQ(TryParse<int>(" +42 "), 42);
    // The separator is skipped and the exponent applied: 1234.5 times 10 is 12345.
    EXPECT_EQ(TryParse<float>("1,234.5e1"), 12345.0f);
    EXPECT_EQ(TryParse<double>("(2.5)", NumberStyle::Any), -2.5);
    EXPECT_EQ(TryParse<float>("1,5", NumberStyle::Default, Culture::Get("de-DE")), 1.5f);
    for (const char* text : {"", "-", "2.5", "1 2", "0x10"}) EXPECT_EQ(TryParse<int>(text), std::nullopt) << text;
    // One more than the largest int. That is a number, only too big, so it throws Overflow and not
    // a format error.
    EXPECT_THROW(Parse<int>("2147483648"), Overflow);
}

TEST(StringsTest, HandlesTextBeyondAscii) {
    // The ß has no single capital letter and stays as it is.
    EXPECT_EQ(Strings::ToUpper("straße é"), "STRAßE É");
    // One unit for é and two, a surrogate pair, for the emoji.
    EXPECT_EQ(Strings::Utf16Length("é😀"), 3);
    EXPECT_EQ(Strings::Trim("\u00A0 a b\n"), "a b");
    // The position is in bytes: the match starts at the second letter, after the two bytes of the
    // first.
    EXPECT_EQ(Strings::IndexOf("éÉa", "ÉA", StringComparison::OrdinalIgnoreCase), 2);
    EXPECT_EQ(Strings::Decode("\xE9", "ISO-8859-1"), "é");
    EXPECT_FALSE(Strings::IsValidUtf8("\xC3"));
    // By default letters compare before case, so a comes before B. Ordinal compares the codes,
    // where 'a', 97, is greater than 'B', 66.
    EXPECT_EQ(Strings::Compare("apple", "Banana"), -1);
    EXPECT_EQ(Strings::Compare("apple", "Banana", StringComparison::Ordinal), 1);
}

TEST(DateTimeTest, ReadsWhatItWritesInEveryCulture) {
    // Day and month are both at most 12, so a culture that swapped them would still parse and give
    // the wrong date, which the comparison catches.
    const DateTime time(2028, 2, 9, 15, 4, 5);
    EXPECT_EQ(time.ToString(), "02/09/2028 15:04:05");
    EXPECT_EQ(time.ToString("D"), "Wednesday, 09 February 2028");
    EXPECT_EQ(DateTime().ToString("yyyy-MM-dd"), "0001-01-01");
    for (const char* name : {"", "en-US", "de-DE", "fr-CA", "pt-BR", "ru-RU", "ja-JP", "ko-KR", "zh-CN", "zh-TW"}) {
        const Culture& culture = Culture::Get(name);
        EXPECT_EQ(DateTime::TryParse(time.ToString("G", culture), culture), time) << time.ToString("G", culture);
    }
    for (const char* text : {"2/9/28 3:04:05 pm", "2028-02-09T15:04:05", "9 Feb 2028 15:04:05"}) {
        EXPECT_EQ(DateTime::TryParse(text), time) << text;
    }
    // The default order is month first, which is why "13/01/2028" names no date.
    for (const char* text : {"", "02/30/2028", "13/01/2028", "2/9/2028 25:00", "soon"}) {
        EXPECT_EQ(DateTime::TryParse(text), std::nullopt) << text;
    }
    // An exact format wants its two digits: "2" is not taken for MM.
    EXPECT_EQ(DateTime::TryParseExact("2/9/2028 15:04:05", "MM/dd/yyyy HH:mm:ss"), std::nullopt);
    EXPECT_EQ(DateTime::Parse("2028-02-09T17:04:05+02:00").ToUniversalTime(), time);
}

TEST(DateTimeTest, KeepsToTheCalendar) {
    // February has no 31st, so the day falls back to the month's last, the 29th in the leap year
    // 2028.
    EXPECT_EQ(DateTime(2028, 1, 31).AddMonths(1), DateTime(2028, 2, 29));
    EXPECT_EQ(DateTime::FromUnixSeconds(1'800'014'400), DateTime(2027, 1, 15, 12));
    // A default DateTime is the first day of year 1, and there is nothing before it.
    EXPECT_THROW(DateTime().AddDays(-1), ArgumentOutOfRange);
    for (const char* text : {"00:00:00", "-1.02:03:04.5000000"}) EXPECT_EQ(TimeSpan::Parse(text).ToString(), text);
}

}  // namespace
}  // namespace Engine
