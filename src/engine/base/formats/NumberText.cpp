/*
 * Writes integers, floats and doubles as text by a standard format, such as "F2", or a custom one,
 * such as "#,0.0#". NumberText deals with NaN and the infinities, then sends the number to
 * Standard or Custom. Both work on Digits, a decimal form whose rounding and shifting happen on
 * digits and not on binary fractions. Custom formats are first parsed into a Picture, which rounds
 * the digits and then writes them between its literal text. Rounding has to come before the sign
 * is asked for, because a number that rounds to zero loses it.
 */
#include "engine/base/formats/NumberText.h"

#include <cctype>
#include <cmath>

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace Engine::Detail {
namespace {

/// A number as decimal digits, so that rounding works on what a reader sees: 2.675 gives 2.68.
class Digits {
public:
    /// A float or double is cut to `significant` digits; an integer keeps them all.
    Digits(const Value& number, int significant) {
        // The sign is cut from the text instead of negating the number, which would overflow for
        // the smallest 64-bit integer.
        if (const auto integer = number.TryAs<std::int64_t>()) {
            m_IsNegative = *integer < 0;
            m_Digits = std::to_string(*integer).substr(m_IsNegative ? 1 : 0);
            m_Point = static_cast<int>(m_Digits.size());
        } else {
            m_IsNegative = number.ToDouble() < 0.0;
            // Scientific form puts one digit before the point, and '#' keeps the point even with
            // no digits after it, so the digits can be picked by position. 1234.5 has exponent 3
            // and so m_Point 4.
            const std::string text = fmt::format("{:#.{}e}", std::abs(number.ToDouble()), significant - 1);
            m_Digits = text[0] + text.substr(2, significant - 1);
            m_Point = std::stoi(text.substr(text.find('e') + 1)) + 1;
        }
        Normalize();
    }

    bool IsZero() const { return m_Digits.empty(); }
    bool IsNegative() const { return m_IsNegative; }
    std::string Sign() const { return m_IsNegative ? "-" : ""; }
    int Exponent() const { return IsZero() ? 0 : m_Point - 1; }

    // Zero has no digits and must keep its point at 0, or Whole would pad it to "00" after a shift
    // by two.
    void MultiplyByPowerOfTen(int power) { m_Point += IsZero() ? 0 : power; }
    void RoundToDecimals(int decimals) { RoundToSignificant(m_Point + decimals); }

    // Keeps the first `count` digits and rounds half away from zero. A count of 0 can still round
    // up: 0.6 to no decimals becomes 1. A negative count means that the first digit lies more than
    // one place below the last one kept, so the result is zero.
    void RoundToSignificant(int count) {
        if (count >= static_cast<int>(m_Digits.size())) return;
        const bool roundsUp = count >= 0 && m_Digits[count] >= '5';
        m_Digits.resize(std::max(count, 0));
        if (roundsUp) {
            // Trailing nines turn into zeros, which are not stored. 9.99 to one decimal keeps
            // "99", which empties; the digits become "1" and the point moves from 1 to 2, giving
            // 10.
            m_Digits.erase(m_Digits.find_last_not_of('9') + 1);
            if (m_Digits.empty()) {
                m_Digits = "0";
                ++m_Point;
            }
            ++m_Digits.back();
        }
        Normalize();
    }

    // Digits that end before the point are filled up with zeros: "12" with m_Point 4 gives "1200".
    // For 0.5 there are none, and the result is `minDigits` zeros.
    std::string Whole(int minDigits) const {
        const int count = std::max(m_Point, 0);
        return Strings::PadLeft(Strings::PadRight(m_Digits.substr(0, count), count, '0'), minDigits, '0');
    }

    std::string Fraction(int minDigits) const {
        // A negative m_Point stands for zeros right after the point: 0.05 is "5" with m_Point -1
        // and gives "05".
        std::string text(std::max(-m_Point, 0), '0');
        text += m_Digits.substr(std::clamp<int>(m_Point, 0, m_Digits.size()));
        return Strings::PadRight(text, minDigits, '0');
    }

private:
    // Restores the form the other methods rely on after the digits change. Clearing the sign of
    // zero is what makes -0.001 with two decimals "0.00" and not "-0.00".
    void Normalize() {
        m_Digits.erase(m_Digits.find_last_not_of('0') + 1);
        if (!IsZero()) return;
        m_Point = 0;
        m_IsNegative = false;
    }

    std::string m_Digits;  // no zeros at either end
    int m_Point = 0;       // how many digits stand before the point
    bool m_IsNegative = false;
};

// The significant digits a type is trusted for in decimal. 19 is the length of the longest 64-bit
// signed integer.
int NaturalPrecision(const Value& number) {
    if (number.Is<float>()) return 7;
    return number.Is<double>() ? 15 : 19;
}

std::string Grouped(std::string whole, const Culture& culture) {
    // Going from right to left keeps the positions still to come valid: 1234567 gets separators at
    // 4 and then at 1.
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, culture.groupSeparator);
    return whole;
}

std::string WithFraction(const std::string& whole, const std::string& fraction, const Culture& culture) {
    return fraction.empty() ? whole : whole + culture.decimalSeparator + fraction;
}

// Takes its own copy of the digits, so rounding leaves the caller's alone. After it, Fraction pads
// to exactly `decimals` places.
std::string Fixed(Digits digits, int decimals, bool isGrouped, std::string_view pattern, const Culture& culture) {
    digits.RoundToDecimals(decimals);
    const std::string whole = isGrouped ? Grouped(digits.Whole(1), culture) : digits.Whole(1);
    const std::string amount = WithFraction(whole, digits.Fraction(decimals), culture);
    // The amount goes in before the currency symbol, so an "n" within the symbol is not replaced.
    // The sign stands before the whole pattern.
    return digits.Sign() + Strings::Replace(Strings::Replace(pattern, "n", amount), "¤", culture.currencySymbol);
}

std::string Scientific(Digits digits, int minDecimals, char letter, int exponentDigits, const Culture& culture) {
    // The exponent is read before the shift that brings it to 0. 12345 has exponent 4 and becomes
    // 1.2345. The width of the exponent counts its sign, hence the one added below.
    const int exponent = digits.Exponent();
    digits.MultiplyByPowerOfTen(-exponent);
    return digits.Sign() + WithFraction(digits.Whole(1), digits.Fraction(minDecimals), culture) + letter +
           fmt::format("{:+0{}}", exponent, exponentDigits + 1);
}

std::string General(const Value& number, int precision, char exponentLetter, const Culture& culture) {
    // Cuts no shorter than the natural precision, so that RoundToSignificant makes the decimal
    // rounding, and lets a request for more reach 17 digits.
    Digits digits(number, std::clamp(precision, NaturalPrecision(number), std::max(17, NaturalPrecision(number))));
    digits.RoundToSignificant(precision);
    // The exponent is tested after rounding: 999.9 to three digits is 1000, whose exponent 3
    // reaches the precision, so it reads 1E+03. 0.0001 is still written out, while 0.00001 is not.
    if (digits.Exponent() >= precision || digits.Exponent() < -4)
        return Scientific(digits, 0, exponentLetter, 2, culture);
    return digits.Sign() + WithFraction(digits.Whole(1), digits.Fraction(0), culture);
}

// Tries the natural precision first and takes more digits if the text does not read back as the
// same value. 0.1 stays "0.1", but 0.1 + 0.2 would read back as 0.3 and so gets 17 digits. The
// same culture must be used both ways, for its decimal separator.
std::string RoundTrip(const Value& number, const Culture& culture) {
    const std::string text = General(number, NaturalPrecision(number), 'E', culture);
    if (number.Is<float>() && TryParse<float>(text, NumberStyle::Float, culture) != number.As<float>()) {
        return General(number, 9, 'E', culture);
    }
    if (number.Is<double>() && TryParse<double>(text, NumberStyle::Float, culture) != number.As<double>()) {
        return General(number, 17, 'E', culture);
    }
    return text;
}

std::string Hexadecimal(std::int64_t number, int minDigits, bool isUpper) {
    // A negative number that fits an int is written as 32 bits, so -1 gives FFFFFFFF; a lower one
    // takes all 64.
    const auto bits = number < 0 && std::in_range<int>(number) ? static_cast<std::uint32_t>(number)
                                                               : static_cast<std::uint64_t>(number);
    return Strings::PadLeft(isUpper ? fmt::format("{:X}", bits) : fmt::format("{:x}", bits), minDigits, '0');
}

std::string Standard(const Value& number, char letter, std::optional<int> precision, const Culture& culture) {
    const bool isInteger = number.Is<std::int64_t>();
    const bool isUpper = std::isupper(letter);
    Digits digits(number, NaturalPrecision(number));
    switch (std::toupper(letter)) {
        case 'C':
            return Fixed(digits, precision.value_or(culture.currencyDecimals), true, culture.currencyPattern, culture);
        case 'F': return Fixed(digits, precision.value_or(2), false, "n", culture);
        case 'N': return Fixed(digits, precision.value_or(2), true, "n", culture);
        // Moving the point multiplies by a hundred without a binary error: 0.125 becomes "12.50
        // %".
        case 'P': digits.MultiplyByPowerOfTen(2); return Fixed(digits, precision.value_or(2), true, "n %", culture);
        case 'E':
            // One digit more than the decimals, for the one before the point.
            digits.RoundToSignificant(precision.value_or(6) + 1);
            return Scientific(digits, precision.value_or(6), letter, 3, culture);
        case 'G':
            // An absent precision compares as less than 0, so "G" and "G0" both use the natural
            // precision.
            return General(number, precision > 0 ? *precision : NaturalPrecision(number), isUpper ? 'E' : 'e', culture);
        case 'R': return RoundTrip(number, culture);
        case 'D':
            // At least one digit is asked for, or zero would be written as empty text. Other types
            // leave the switch and reach the exception, as unknown letters do.
            if (isInteger) return digits.Sign() + digits.Whole(std::max(precision.value_or(1), 1));
            break;
        case 'X':
            if (isInteger) return Hexadecimal(number.ToInt64(), precision.value_or(1), isUpper);
            break;
    }
    throw FormatException(fmt::format("'{}' is not a format for a value of type {}.", letter, number.TypeName()));
}

/// One section of a custom format such as "#,0.0# km".
class Picture {
public:
    explicit Picture(std::string_view text) {
        for (std::size_t at = 0; at < text.size(); ++at) {
            const char symbol = text[at];
            if (symbol == '\'' || symbol == '"') {
                // A quote that is not closed takes the rest of the text.
                const std::size_t end = std::min(text.find(symbol, at + 1), text.size());
                Literal() += text.substr(at + 1, end - at - 1);
                at = end;
            } else if (symbol == '\\') {
                Literal() += text.substr(++at, 1);
            } else {
                Take(symbol);
            }
        }
        // Without a point the whole part ends with the text, and commas still pending become
        // scaling here.
        if (!m_HasPoint) EndWholePart();
    }

    Digits Round(Digits digits) const {
        // Scaling comes first, so the decimals are those of the number shown: 1234567 with "0,,"
        // becomes 1.234567 and then 1.
        digits.MultiplyByPowerOfTen(m_Power);
        digits.RoundToDecimals(static_cast<int>(m_AfterFractionDigit.size()));
        return digits;
    }

    /// Writes rounded digits, without their sign.
    std::string Write(const Digits& digits, const Culture& culture) const {
        std::string result = m_Prefix;
        const std::string whole = digits.Whole(m_MinWholeDigits);
        const int places = static_cast<int>(m_AfterWholeDigit.size());
        // A format with neither whole places nor a point, such as plain text, shows no digits.
        const int count = places > 0 || m_HasPoint ? static_cast<int>(whole.size()) : 0;
        // `left` counts places down to the units at 1. Surplus digits come before the text of the
        // first place, and surplus places still write their text: 1234567 with "#,##0" has 4
        // places and 7 digits, and gets separators at 7 and 4.
        for (int left = std::max(places, count); left > 0; --left) {
            if (left <= count) result += whole[count - left];
            if (left <= count && m_IsGrouped && left > 1 && left % 3 == 1) result += culture.groupSeparator;
            if (left <= places) result += m_AfterWholeDigit[places - left];
        }

        const std::string fraction = digits.Fraction(m_MinFractionDigits);
        // No digits, no separator: 5 with "0.##" is "5".
        if (!fraction.empty()) result += culture.decimalSeparator;
        result += m_AfterPoint;
        for (std::size_t place = 0; place < m_AfterFractionDigit.size(); ++place) {
            if (place < fraction.size()) result += fraction[place];
            result += m_AfterFractionDigit[place];
        }
        return result;
    }

private:
    void Take(char symbol) {
        if (symbol == '0' || symbol == '#') {
            TakePlace(symbol == '0');
        } else if (symbol == '.') {
            // The first point ends the whole part; later ones are dropped.
            if (!std::exchange(m_HasPoint, true)) EndWholePart();
        } else if (symbol == ',') {
            if (!m_HasPoint && !m_AfterWholeDigit.empty()) ++m_PendingCommas;
        } else {
            if (symbol == '%') m_Power += 2;
            Literal() += symbol;
        }
    }

    void TakePlace(bool isRequired) {
        if (m_HasPoint) {
            m_AfterFractionDigit.emplace_back();
            // The last '0' decides, so "0.#0" asks for two decimals.
            if (isRequired) m_MinFractionDigits = static_cast<int>(m_AfterFractionDigit.size());
            return;
        }
        m_AfterWholeDigit.emplace_back();
        // After the first '0' a '#' is required too: "0##" writes 5 as "005".
        if (isRequired || m_MinWholeDigits > 0) ++m_MinWholeDigits;
        // A digit after the comma makes it a grouping comma and clears it from the count that
        // EndWholePart scales by.
        if (std::exchange(m_PendingCommas, 0) > 0) m_IsGrouped = true;
    }

    // A comma that no digit follows divides by a thousand.
    void EndWholePart() { m_Power -= 3 * m_PendingCommas; }

    // Where literal text goes at this point of parsing. The reference is used at once, since a
    // later place can reallocate the vectors.
    std::string& Literal() {
        if (m_HasPoint) return m_AfterFractionDigit.empty() ? m_AfterPoint : m_AfterFractionDigit.back();
        return m_AfterWholeDigit.empty() ? m_Prefix : m_AfterWholeDigit.back();
    }

    // The literal text around the places for digits.
    std::string m_Prefix;
    std::vector<std::string> m_AfterWholeDigit;
    std::string m_AfterPoint;
    std::vector<std::string> m_AfterFractionDigit;

    int m_MinWholeDigits = 0;
    int m_MinFractionDigits = 0;
    int m_Power = 0;
    int m_PendingCommas = 0;
    bool m_HasPoint = false;
    bool m_IsGrouped = false;
};

/// The sections are for positive numbers, negative ones and zero; a missing one is the first.
std::string Custom(const Digits& exact, std::string_view format, const Culture& culture) {
    std::vector<std::string> sections = Strings::Split(format, ';');
    // Missing sections become empty ones, which the tests below treat as absent.
    sections.resize(3);
    const bool usesNegative = exact.IsNegative() && !sections[1].empty();
    const Picture picture(sections[usesNegative ? 1 : 0]);
    const Digits rounded = picture.Round(exact);
    // Zero is judged after rounding, so 0.001 with "0.00;;none" gives "none".
    if (rounded.IsZero()) return Picture(sections[sections[2].empty() ? 0 : 2]).Write(rounded, culture);
    // The negative section brings its own mark instead of the sign: -5 with "0;(0)" is "(5)".
    return (usesNegative ? "" : rounded.Sign()) + picture.Write(rounded, culture);
}

}  // namespace

std::string NumberText(const Value& number, std::string_view format, const Culture& culture) {
    const double real = number.ToDouble();
    // These have no digits to extract, so they must be gone before Digits is built.
    if (std::isnan(real)) return "NaN";
    if (std::isinf(real)) return real > 0.0 ? "Infinity" : "-Infinity";
    if (format.empty()) format = "G";

    // A letter with at most two digits is a standard format, like "N2"; "km" or "F100" is read as
    // a custom one.
    const bool isStandard = std::isalpha(static_cast<unsigned char>(format[0])) && format.size() <= 3 &&
                            format.find_first_not_of("0123456789", 1) == std::string_view::npos;
    if (isStandard) return Standard(number, format[0], TryParse<int>(format.substr(1)), culture);
    return Custom(Digits(number, NaturalPrecision(number)), format, culture);
}

}  // namespace Engine::Detail
