#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the text forms of DateTime and TimeSpan share.
namespace Engine::Detail {

/// A run of one pattern letter, or literal text when `letter` is 0.
struct TimeField {
    char letter = 0;
    int width = 0;
    std::string literal;
};

/// Any character but `letters` is literal, as is what is quoted or follows a backslash.
std::vector<TimeField> SplitTimePattern(std::string_view pattern, std::string_view letters);

/// The first digits of the fraction of a second.
std::string FractionText(std::int64_t ticks, int width);

/// Takes pieces off the front of a text. A piece that is not there takes nothing.
class TimeScanner {
public:
    explicit TimeScanner(std::string_view text) : m_Rest(text) {}

    bool IsAtEnd() const { return m_Rest.empty(); }
    /// In any case.
    bool Skip(std::string_view literal);
    bool SkipAny(std::string_view characters);
    std::size_t DigitsAhead() const;
    std::optional<int> Number(int minDigits, int maxDigits);
    /// The digits after a decimal point, as ticks.
    std::optional<int> Fraction();

private:
    std::string_view m_Rest;
};

}  // namespace Engine::Detail
