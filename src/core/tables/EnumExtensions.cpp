/*
 * Converts names between enumeration and asset style, and finds members by text or by index. The
 * member functions work on an EnumTable and return plain integers, which the callers cast to their
 * own type.
 */
#include "core/tables/EnumExtensions.h"

#include "engine/base/Exceptions.h"
#include "engine/base/Strings.h"

namespace TavixStudios::Extensions::EnumExtensions {

namespace Strings = Engine::Strings;

std::string EnumToAssetName(std::string_view name) {
    std::string result;
    // Empty pieces are dropped, so "A__B" gives "AB".
    for (const std::string& word : Strings::Split(Strings::ToLower(name), '_', Strings::Empty::Remove)) {
        std::size_t initialSize = 0;
        // Moves initialSize past the first code point, so that an initial of several bytes is not
        // cut apart.
        Strings::NextCodePoint(word, initialSize);
        result += Strings::ToUpper(word.substr(0, initialSize)) + word.substr(initialSize);
    }
    return result;
}

std::string AssetNameToEnum(std::string_view name) {
    std::string result;
    bool followsLetter = false;
    for (const char32_t codePoint : Strings::ToUtf32(name)) {
        const std::string character = Strings::FromUtf32({&codePoint, 1});
        const bool isLetter = Strings::IsLetter(codePoint);
        const bool isUpperCase = Strings::ToLower(character) != character;
        // Only a preceding letter brings an underscore: "Level12" gives "LEVEL_12", with the
        // digits together, while "HTTPServer" gives "H_T_T_P_SERVER".
        if (followsLetter && (isUpperCase || !isLetter)) result += '_';
        result += Strings::ToUpper(character);
        followsLetter = isLetter;
    }
    return result;
}

std::optional<std::int64_t> TryParseMembers(const Engine::EnumTable& table, std::string_view text, bool ignoreCase) {
    std::int64_t combined = 0;
    for (const std::string& piece : Strings::Split(text, ',')) {
        const auto value = table.TryParse(piece, ignoreCase);
        // One unknown piece fails the whole text; otherwise values such as 1 and 4 combine to 5.
        if (!value) return std::nullopt;
        combined |= *value;
    }
    return combined;
}

std::int64_t MemberAt(const Engine::EnumTable& table, int index) {
    const auto members = table.Members();
    if (index < 0 || index >= std::ssize(members)) {
        throw Engine::IndexOutOfRange(fmt::format("{} has no member at index {}.", table.TypeName(), index));
    }
    const auto negatives = std::ranges::count_if(members, [](const auto& member) { return member.value < 0; });
    // Relies on the negatives standing first in the table. For -1, 0, 1 there is one negative:
    // index 0 gives 0, and index 2 wraps round to -1.
    return members[(index + negatives) % members.size()].value;
}

}  // namespace TavixStudios::Extensions::EnumExtensions
