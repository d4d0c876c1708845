/*
 * Builds a path from left to right in one string, letting an absolute part discard what came
 * before.
 */
#include "core/extensions/CollectionExtensions.h"

namespace TavixStudios::Extensions::PathHelper {

std::string Combine(std::initializer_list<std::string_view> paths) {
    std::string combined;
    for (const std::string_view part : paths) {
        if (part.empty()) continue;
        if (part.starts_with('/')) {
            combined = part;
        } else {
            // Avoids a doubled separator: "a/" then "b" gives "a/b".
            if (!combined.empty() && !combined.ends_with('/')) combined += '/';
            combined += part;
        }
    }
    return combined;
}

}  // namespace TavixStudios::Extensions::PathHelper
