/*
 * Reads the authored lists and, once they are loaded, expands folder entries into the resources
 * below them and adds the looks found in the boss folder.
 */
#include "game/foundation/loading/LoadingList.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Files.h"
#include "engine/assets/Resources.h"

using namespace Engine;

namespace {

void ExpandFolders(LoadingList::Paths& paths) {
    // The old entries are moved out first, so that `paths` can be refilled in the same order while
    // the loop reads them.
    for (std::string& entry : std::exchange(paths, {})) {
        if (!entry.ends_with('/')) {
            paths.push_back(entry);
            continue;
        }
        entry.pop_back();
        // "Particles/" is listed as "Particles", and a result such as "Particles/Shared/Base" is
        // dropped.
        for (const std::string& path : Resources::List(entry)) {
            if (path.find("/Shared/") == std::string::npos) paths.push_back(path);
        }
    }
}

}  // namespace

ENGINE_CLASS(LoadingList, Asset);

void LoadingList::BossAsset::Describe(Fields<BossAsset>& fields) {
    fields.Required("Type", &BossAsset::Type);
    fields.Required("Path", &BossAsset::Path).NamesResource();
}

void LoadingList::Describe(Fields<LoadingList>& fields) {
    fields.Optional("segments", &LoadingList::segments);
    fields.Optional("prefabs", &LoadingList::prefabs);
    fields.Optional("materials", &LoadingList::materials);
    fields.Optional("planeSegments", &LoadingList::planeSegments);
    fields.Optional("mortarSegments", &LoadingList::mortarSegments);
    fields.Optional("heliSegments", &LoadingList::heliSegments);
    fields.Optional("bosses", &LoadingList::bosses);
    fields.Optional("m_BossFolder", &LoadingList::m_BossFolder);
}

void LoadingList::OnAfterLoad() {
    for (Paths* paths : {&segments, &prefabs, &materials, &planeSegments, &mortarSegments, &heliSegments}) {
        ExpandFolders(*paths);
    }
    if (m_BossFolder.empty()) return;

    for (const std::string& path : Resources::List(m_BossFolder)) {
        // A file name that is no boss look is passed over. These entries follow the authored ones,
        // so LoadingManager's search finds an authored entry for the same look first.
        if (const auto look = TryParseEnum<eBossSubType>(Path::FileName(path))) bosses.push_back({*look, path});
    }
}
