/*
 * Turns text into booleans, integers and floating-point numbers by the conventions of a culture.
 * Parse and TryParse trim the text and hand it to Read, which has ToPlain rewrite a number into
 * the spelling std::from_chars takes and FromPlain convert that. The helpers consume the text from
 * its ends through a string_view they share by reference, so the order of their calls decides what
 * is accepted. Failures travel as std::errc up to the two entry points: Parse throws and TryParse
 * returns nothing.
 */
#include <charconv>
#include <cmath>

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace Engine {
namespace {

bool SkipPrefix(std::string_view& text, std::string_view prefix) {
    if (prefix.empty() || !text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool SkipSuffix(std::string_view& text, std::string_view suffix) {
    if (suffix.empty() || !text.ends_with(suffix)) return false;
    text.remove_suffix(suffix.size());
    return true;
}

/// Moves the leading digits of `text` to the end of `plain`; false when there are none.
bool TakeDigits(std::string_view& text, std::string& plain) {
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    plain += digits;
    // With no digits the prefix is empty, and SkipPrefix answers false for an empty prefix.
    return SkipPrefix(text, digits);
}

/// Takes the signs, and whatever else the style allows around the number, off the text. True for a negative.
bool TakeSign(std::string_view& text, NumberStyle style, const Culture& culture) {
    const bool hasMinus = SkipPrefix(text, "-");
    const bool hasSign = hasMinus || SkipPrefix(text, "+");
    // The other styles take a leading sign and nothing more; ToPlain relies on this for exponents
    // too.
    if (style != NumberStyle::Any) return hasMinus;

    bool isNegative = hasMinus;
    if (!hasSign) {
        // The closing parenthesis goes first. In "(5" it is missing, so the opening one stays and
        // ToPlain finds no digits.
        isNegative = text.starts_with('(') ? SkipSuffix(text, ")") && SkipPrefix(text, "(") : SkipSuffix(text, "-");
        if (!isNegative) SkipSuffix(text, "+");
    }
    // The symbol comes off after the signs, so "-$5" is read when "$" is the symbol. The trim then
    // removes a space left between symbol and amount, as in "5 €".
    if (SkipPrefix(text, culture.currencySymbol) || SkipSuffix(text, culture.currencySymbol)) {
        text = Strings::TrimView(text);
    }
    return isNegative;
}

/// The number as std::from_chars takes it, or nothing when the text is not one.
std::optional<std::string> ToPlain(std::string_view text, bool isInteger, NumberStyle style, const Culture& culture) {
    // An integer in the default style is a sign and digits alone; other styles let it be written
    // as "1e3" or "12.0".
    const bool allowsFraction = !isInteger || style != NumberStyle::Default;
    const bool allowsGroups = style == NumberStyle::Any || (style == NumberStyle::Default && !isInteger);
    std::string plain = TakeSign(text, style, culture) ? "-" : "";

    // Group sizes are not checked: where groups are allowed and the separator is a comma, "1,23"
    // reads as 123.
    bool hasDigits = TakeDigits(text, plain);
    while (hasDigits && allowsGroups && SkipPrefix(text, culture.groupSeparator)) TakeDigits(text, plain);
    if (allowsFraction && SkipPrefix(text, culture.decimalSeparator)) {
        plain += '.';
        // Digits on one side of the point are enough, so ".5" and "5." both pass.
        hasDigits |= TakeDigits(text, plain);
    }
    if (allowsFraction && (SkipPrefix(text, "e") || SkipPrefix(text, "E"))) {
        plain += TakeSign(text, NumberStyle::Float, culture) ? "e-" : "e";
        // An exponent needs digits of its own: "1e" fails here, and "e5" stays without digits from
        // before.
        hasDigits &= TakeDigits(text, plain);
    }
    // Text left over, such as the "x" of "12x", means that this was no number.
    return hasDigits && text.empty() ? std::optional(plain) : std::nullopt;
}

template <std::floating_point T>
std::errc FromPlain(const std::string& plain, T& result) {
    const std::errc error = std::from_chars(plain.data(), plain.data() + plain.size(), result).ec;
    // Too small to hold is zero, not an error.
    const bool underflows = plain.find("e-") != std::string::npos;
    // std::from_chars leaves the result alone when out of range, so the caller must pass it in as
    // zero. For a double, "1e-400" then succeeds as 0.
    return error == std::errc::result_out_of_range && underflows ? std::errc() : error;
}

// Goes through a floating-point value so that "1e3" can become 1000. A fraction such as "1.5", or
// "-5" for an unsigned type, counts as out of range, which Parse reports as an overflow rather
// than a format error.
template <std::integral T>
std::errc FromPlain(const std::string& plain, T& result) {
    long double exact = 0;  // holds every 64-bit integer
    if (const std::errc error = FromPlain(plain, exact); error != std::errc()) return error;
    // The range has to be checked before the cast, which is undefined for a value that the integer
    // type cannot hold.
    if (exact != std::trunc(exact) || exact < std::numeric_limits<T>::min() || exact > std::numeric_limits<T>::max()) {
        return std::errc::result_out_of_range;
    }
    result = static_cast<T>(exact);
    return {};
}

// Overload resolution prefers this over the template for bool. Style and culture play no part.
std::errc Read(std::string_view text, NumberStyle, const Culture&, bool& result) {
    result = Strings::EqualsIgnoreCase(text, "true");
    return result || Strings::EqualsIgnoreCase(text, "false") ? std::errc() : std::errc::invalid_argument;
}

template <class T>
std::errc Read(std::string_view text, NumberStyle style, const Culture& culture, T& result) {
    // These names are matched with exact case and regardless of culture. For an integer type they
    // go on to ToPlain, which rejects them.
    if (std::floating_point<T> && (text == "NaN" || text == "Infinity" || text == "-Infinity")) {
        return FromPlain(std::string(text), result);
    }
    const auto plain = ToPlain(text, std::integral<T>, style, culture);
    return plain ? FromPlain(*plain, result) : std::errc::invalid_argument;
}

}  // namespace

template <class T>
std::optional<T> TryParse(std::string_view text, NumberStyle style, const Culture& culture) {
    T result{};
    return Read(Strings::TrimView(text), style, culture, result) == std::errc() ? std::optional(result) : std::nullopt;
}

template <class T>
T Parse(std::string_view text, NumberStyle style, const Culture& culture) {
    T result{};
    const std::errc error = Read(Strings::TrimView(text), style, culture, result);
    if (error == std::errc::result_out_of_range)
        throw Overflow(fmt::format("The number '{}' does not fit its type.", text));
    if (error != std::errc()) throw FormatException(fmt::format("The text '{}' was not in a correct format.", text));
    return result;
}

// The template bodies are in this source file, so a type that other sources parse needs an
// instantiation below.
#define INSTANTIATE_PARSING(T)                                                            \
    template std::optional<T> TryParse<T>(std::string_view, NumberStyle, const Culture&); \
    template T Parse<T>(std::string_view, NumberStyle, const Culture&)

INSTANTIATE_PARSING(bool);
INSTANTIATE_PARSING(int);
INSTANTIATE_PARSING(unsigned);
INSTANTIATE_PARSING(std::int64_t);
INSTANTIATE_PARSING(std::uint64_t);
INSTANTIATE_PARSING(float);
INSTANTIATE_PARSING(double);

}  // namespace Engine
