#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "game/enemies/ladder/BossUtilities.h"

/// What a run may need. Where a list names a folder, as in "Particles/", it stands for everything below it
/// but the "Shared" folders, which hold what the others extend.
class LoadingList final : public Engine::Asset {
public:
    using Paths = std::vector<std::string>;

    struct BossAsset {
        static void Describe(Engine::Fields<BossAsset>& fields);

        eBossSubType Type{};
        std::string Path;
    };

    static void Describe(Engine::Fields<LoadingList>& fields);
    void OnAfterLoad() override;

    Paths segments;
    Paths prefabs;
    Paths materials;
    Paths planeSegments;
    Paths mortarSegments;
    Paths heliSegments;
    std::vector<BossAsset> bosses;

private:
    /// Each template below it that is named after a boss look is that look's entry in `bosses`.
    std::string m_BossFolder;
};
