#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Culture.h"
#include "engine/base/Value.h"

// Texts for players, documents and servers, whose patterns may come from data. Everything here is invariant unless it
// is given a culture. For log lines and other patterns fixed in code, fmt::format is the simpler tool.
namespace Engine {

/// One value as text. Without a format it is Value::ToString(): "True", "250", "1.5", "1E+15".
/// Numbers take C, D, E, F, G, N, P, R and X with an optional precision ("D3", "N0"), or a picture of 0 # . , % with
/// literals and ; sections ("00", "#.##", "#,0"). Halves round away from zero. Dates and spans take their own formats.
/// Throws FormatException for a format that does not suit the value.
std::string ToText(const Value& value, std::string_view format = {}, const Culture& culture = Culture::Invariant());

/// Fills "{index[,width][:format]}" holes; "{{" and "}}" are braces. Throws FormatException for a malformed pattern
/// or an index without an argument.
std::string FormatList(std::string_view pattern, std::span<const Value> arguments,
                       const Culture& culture = Culture::Invariant());

/// Format("{0}:{1:00}", minutes, seconds)
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, std::array<Value, sizeof...(Args)>{Value(arguments)...});
}

template <class... Args>
std::string Format(const Culture& culture, std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, std::array<Value, sizeof...(Args)>{Value(arguments)...}, culture);
}

/// What a number's text may hold beside a leading sign, digits and white space around them.
enum class NumberStyle {
    Default,  ///< nothing more for integers; Float and group separators for the others
    Float,    ///< a fraction and an exponent, "NaN" and "Infinity"
    Any,      ///< Float, group separators, a currency symbol, a trailing sign, and parentheses for a negative
};

/// For int, std::int64_t, their unsigned kinds, float, double and bool ("true" or "false" in any case).
/// Nothing when the text is malformed or the number does not fit.
template <class T>
std::optional<T> TryParse(std::string_view text, NumberStyle style = NumberStyle::Default,
                          const Culture& culture = Culture::Invariant());

/// Throws FormatException or Overflow where TryParse gives nothing.
template <class T>
T Parse(std::string_view text, NumberStyle style = NumberStyle::Default, const Culture& culture = Culture::Invariant());

}  // namespace Engine
