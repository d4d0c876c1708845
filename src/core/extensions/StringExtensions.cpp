/*
 * Provides title casing with a chosen delimiter, and tests of a text against one or several
 * substrings, prefixes or suffixes under a given comparison.
 */
#include "core/extensions/StringExtensions.h"

#include <algorithm>

using namespace Engine;

namespace Tavix::Core::Extensions::StringExtensions {

std::optional<std::string> ToTitleCaseInvariant(std::string_view self, char32_t delimiter) {
    if (self.empty()) return std::nullopt;

    // Both copies are read at the same index below, which relies on case conversion keeping the
    // number of code points. UTF-32 makes each index one whole character.
    const std::u32string upper = Strings::ToUtf32(Strings::ToUpper(self));
    std::u32string text = Strings::ToUtf32(Strings::ToLower(self));
    for (size_t i = 0; i < text.size(); ++i) {
        // For "fOO_bar" and '_', the lowered text is "foo_bar"; indexes 0 and 4 are taken from the
        // upper copy, giving "Foo_Bar".
        if (i == 0 || (text[i - 1] == delimiter && text[i] != delimiter)) text[i] = upper[i];
    }
    return Strings::FromUtf32(text);
}

}  // namespace Tavix::Core::Extensions::StringExtensions

namespace TavixStudios::Extensions::StringExtensions {

bool Contains(std::string_view s, std::string_view substring, StringComparison comparison) {
    // The range check relies on these two being the first and last enumerators.
    if (comparison < StringComparison::CurrentCulture || comparison > StringComparison::OrdinalIgnoreCase) {
        throw ArgumentException("comparison is not a member of StringComparison", "comparison");
    }
    return Strings::Contains(s, substring, comparison);
}

bool StartsWithAnyOf(std::string_view text, std::span<const std::string> prefixes, StringComparison comparison) {
    // Stops at the first match; an empty list gives false.
    return std::ranges::any_of(prefixes, [&](const auto& part) { return Strings::StartsWith(text, part, comparison); });
}

bool EndsWithAnyOf(std::string_view text, std::span<const std::string> suffixes, StringComparison comparison) {
    return std::ranges::any_of(suffixes, [&](const auto& part) { return Strings::EndsWith(text, part, comparison); });
}

bool ContainsAnyOf(std::string_view text, std::span<const std::string> substrings, StringComparison comparison) {
    // Uses the checked Contains above, so an invalid comparison throws once there is a substring
    // to test.
    return std::ranges::any_of(substrings, [&](const auto& part) { return Contains(text, part, comparison); });
}

}  // namespace TavixStudios::Extensions::StringExtensions
