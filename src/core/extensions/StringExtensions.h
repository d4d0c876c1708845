#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/base/Strings.h"

namespace Tavix::Core::Extensions::StringExtensions {

/// "FOO_BAR" is "Foo_Bar" with the delimiter '_'. None for the empty text.
std::optional<std::string> ToTitleCaseInvariant(std::string_view self, char32_t delimiter);

}  // namespace Tavix::Core::Extensions::StringExtensions

namespace TavixStudios::Extensions::StringExtensions {

bool StartsWithAnyOf(std::string_view text, std::span<const std::string> prefixes, Engine::StringComparison comparison);
bool EndsWithAnyOf(std::string_view text, std::span<const std::string> suffixes, Engine::StringComparison comparison);
bool ContainsAnyOf(std::string_view text, std::span<const std::string> substrings, Engine::StringComparison comparison);

}  // namespace TavixStudios::Extensions::StringExtensions
