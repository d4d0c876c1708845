/*
 * Converts vectors to text such as "(1, 2, 3)" and back. Both parsers strip the parentheses, split
 * at commas and need every component to parse; otherwise they log a warning and return zero. A
 * caller therefore cannot tell a failure from a real zero vector by the result alone.
 */
#include "core/extensions/VectorExtensions.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

using namespace Engine;

namespace TavixStudios::Extensions::VectorExtensions {
namespace {

// Removes parentheses wherever they stand, so unbalanced or absent ones do not matter to the
// parsers.
std::string WithoutParentheses(std::string_view text) {
    return Strings::Replace(Strings::Replace(text, "(", ""), ")", "");
}

}  // namespace

std::string ToInvariantString(Vector2 self) {
    return Format("({0}, {1})", self.x, self.y);
}

std::string ToInvariantString(Vector3 self) {
    return Format("({0}, {1}, {2})", self.x, self.y, self.z);
}

Vector3 ParseVector3(std::string_view vectorString) {
    const std::vector<std::string> parts = Strings::Split(WithoutParentheses(vectorString), ',');
    // Parts after the third are ignored: "1,2,3,4" gives (1, 2, 3).
    if (parts.size() >= 3) {
        const auto x = TryParse<float>(parts[0], NumberStyle::Any);
        const auto y = TryParse<float>(parts[1], NumberStyle::Any);
        const auto z = TryParse<float>(parts[2], NumberStyle::Any);
        if (x && y && z) return {*x, *y, *z};
    }
    Log::Warning("Cannot parse vectorString: {}", vectorString);
    return Vectors::Zero;
}

Vector2Int ParseVector2Int(std::string_view vectorString) {
    const std::string bare = WithoutParentheses(vectorString);
    const std::vector<std::string> parts = Strings::Split(bare, ',');
    // Exactly two parts are required here: "1,2,3" gives (0, 0).
    if (parts.size() == 2) {
        const auto x = TryParse<int>(parts[0]);
        const auto y = TryParse<int>(parts[1]);
        if (x && y) return {*x, *y};
    }
    Log::Warning("Cannot parse vectorString: {}", bare);
    return {0, 0};
}

}  // namespace TavixStudios::Extensions::VectorExtensions
