/*
 * Splits date and time patterns into runs of letters and literals, and reads and writes the digits
 * that such runs stand for. SplitTimePattern gives the fields in pattern order. A TimeScanner
 * takes a text from the front and keeps the rest as a view, so the text must outlive it; a read
 * that fails leaves the view as it was, and another form can be tried at the same place.
 */
#include "engine/base/formats/TimePattern.h"

#include "engine/base/Strings.h"
#include "engine/base/TimeSpan.h"

namespace Engine::Detail {
namespace {

constexpr int kFractionDigits = 7;

}  // namespace

std::vector<TimeField> SplitTimePattern(std::string_view pattern, std::string_view letters) {
    std::vector<TimeField> fields;
    const auto addLiteral = [&](std::string_view text) {
        if (fields.empty() || fields.back().letter != 0) fields.emplace_back();
        fields.back().literal += text;
    };
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char symbol = pattern[at];
        if (letters.find(symbol) != std::string_view::npos) {
            // A run grows while its letter repeats: with the letters "hm", "hh:mm" gives h of
            // width 2, the literal ":" and m of width 2.
            if (fields.empty() || fields.back().letter != symbol) fields.push_back({symbol});
            ++fields.back().width;
        } else if (symbol == '\'' || symbol == '"') {
            // A quote without its partner runs to the end of the pattern.
            const std::size_t end = std::min(pattern.find(symbol, at + 1), pattern.size());
            addLiteral(pattern.substr(at + 1, end - at - 1));
            at = end;
        } else if (symbol != '%') {  // "%d" is the lone letter as a pattern, not as a standard format
            addLiteral(pattern.substr(symbol == '\\' ? ++at : at, 1));
        }
    }
    return fields;
}

std::string FractionText(std::int64_t ticks, int width) {
    // Leading zeros keep each digit in its place, and the cut does not round: a remainder of
    // 567890 gives "0567890", and width 2 leaves "05".
    return fmt::format("{:07}", std::abs(ticks % TimeSpan::TicksPerSecond)).substr(0, width);
}

bool TimeScanner::Skip(std::string_view literal) {
    if (!Strings::EqualsIgnoreCase(m_Rest.substr(0, literal.size()), literal)) return false;
    m_Rest.remove_prefix(std::min(literal.size(), m_Rest.size()));
    return true;
}

bool TimeScanner::SkipAny(std::string_view characters) {
    const std::size_t count = std::min(m_Rest.find_first_not_of(characters), m_Rest.size());
    m_Rest.remove_prefix(count);
    return count > 0;
}

std::size_t TimeScanner::DigitsAhead() const {
    return std::min(m_Rest.find_first_not_of("0123456789"), m_Rest.size());
}

std::optional<int> TimeScanner::Number(int minDigits, int maxDigits) {
    // Digits past maxDigits stay for the next read: Number(4, 4) on "123456" gives 1234 and leaves
    // "56".
    const int count = static_cast<int>(std::min<std::size_t>(DigitsAhead(), maxDigits));
    if (count < minDigits) return std::nullopt;
    int number = 0;
    for (const char digit : m_Rest.substr(0, count)) number = number * 10 + (digit - '0');
    m_Rest.remove_prefix(count);
    return number;
}

std::optional<int> TimeScanner::Fraction() {
    const std::string_view digits = m_Rest.substr(0, DigitsAhead());
    if (digits.empty()) return std::nullopt;
    m_Rest.remove_prefix(digits.size());
    // Every digit has been taken, but only the first seven count, which fits an int: "5" is padded
    // to 5000000.
    return std::stoi(Strings::PadRight(digits.substr(0, kFractionDigits), kFractionDigits, '0'));
}

}  // namespace Engine::Detail
