#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/tables/EnumExtensions.h"
#include "engine/base/Strings.h"

namespace Tavix::Core::Extensions::StringExtensions {

/// "FOO_BAR" is "Foo_Bar" with the delimiter '_'. None for the empty text.
std::optional<std::string> ToTitleCaseInvariant(std::string_view self, char32_t delimiter);

/// A member's name, several with commas between, or a number. On false, `result` is the enumeration's zero.
template <Engine::NamedEnum TEnum>
bool TryParse(std::string_view self, bool ignoreCase, TEnum& result) {
    const auto value =
        TavixStudios::Extensions::EnumExtensions::TryParseMembers(Engine::EnumTableOf<TEnum>(), self, ignoreCase);
    result = static_cast<TEnum>(value.value_or(0));
    return value.has_value();
}

}  // namespace Tavix::Core::Extensions::StringExtensions

namespace TavixStudios::Extensions::StringExtensions {

/// The empty text is found in every text. Throws ArgumentException for a comparison that is none.
bool Contains(std::string_view s, std::string_view substring, Engine::StringComparison comparison);
bool StartsWithAnyOf(std::string_view text, std::span<const std::string> prefixes, Engine::StringComparison comparison);
bool EndsWithAnyOf(std::string_view text, std::span<const std::string> suffixes, Engine::StringComparison comparison);
bool ContainsAnyOf(std::string_view text, std::span<const std::string> substrings, Engine::StringComparison comparison);

}  // namespace TavixStudios::Extensions::StringExtensions
