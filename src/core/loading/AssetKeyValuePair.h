#pragma once

#include <string>

#include "engine/assets/Fields.h"

namespace ResourceAssetLoader {

/// One row of a loader's table: the key that callers use and the template it stands for.
struct sAssetKeyValuePair {
    static void Describe(Engine::Fields<sAssetKeyValuePair>& fields);

    std::string key;
    /// Only the part before the first "." counts, so a file extension may stay on it.
    std::string AssetPath;
    /// Kept beside the path for the tables that carry one; loading does not read it.
    std::string PrefixAssetPath;
};

}  // namespace ResourceAssetLoader
