/*
 * Compares version texts numerically from left to right, and the first differing pair of parts
 * decides, so "1.10" ranks above "1.9".
 */
#include "core/project/ModuleVersion.h"

#include "core/logging/Detavix.h"
#include "engine/base/Strings.h"

namespace Tavix::Core::Metadata {

int ModuleUtility::CompareVersion(std::string_view versionA, std::string_view versionB) {
    std::vector<std::string> partsA = Engine::Strings::SplitAny(versionA, "._");
    std::vector<std::string> partsB = Engine::Strings::SplitAny(versionB, "._");
    const size_t count = std::max(partsA.size(), partsB.size());
    // Padding evens the lengths: "1.2" against "1.2.1" becomes 1.2.0 against 1.2.1 and gives -1.
    partsA.resize(count, "0");
    partsB.resize(count, "0");

    for (size_t i = 0; i < count; ++i) {
        const std::optional<int> a = Engine::TryParse<int>(partsA[i]);
        const std::optional<int> b = Engine::TryParse<int>(partsB[i]);
        // A pair with an unreadable part counts as equal, so the later parts can still decide.
        if (!a || !b) {
            Detavix::LogWarning(Engine::Format("Failure to parse subset of versionA: {0} with subset of versionB: {1}",
                                               partsA[i], partsB[i]));
        } else if (*a != *b) {
            return *a > *b ? 1 : -1;
        }
    }
    return 0;
}

}  // namespace Tavix::Core::Metadata
