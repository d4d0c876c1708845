/*
 * Finds resources by file name within the folders that a bundle record lists. A bundle comes from
 * the content through Open, or from baked bytes through LoadFromMemory and LoadFromFile; either
 * way IndexFolders maps lower-case file names to full paths, and PathsOf looks names up there for
 * the loading methods. The bundle keeps paths, not assets, so the loading itself goes through
 * Resources. PathsOf finds nothing while m_IsOpen is false, which is how an unloaded bundle stops
 * giving assets.
 */
#include "engine/assets/AssetBundle.h"

#include <filesystem>

#include "engine/assets/Fields.h"
#include "engine/assets/Node.h"
#include "engine/assets/loading/ResourceStore.h"
#include "engine/base/AppState.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"

namespace Engine {
namespace {

constexpr std::string_view kFolder = "Bundles";

std::string_view LastPart(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

// Turns "UI/Icon.PNG" into "icon": the folder, the last extension and the case are dropped. The
// index and the lookups both use it, so they agree only as long as they share it.
std::string KeyOf(std::string_view name) {
    name = LastPart(name);
    std::string key(name.substr(0, name.rfind('.')));
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

/// The bundles read from files, which nothing else owns.
struct FileBundles {
    std::vector<Ref<AssetBundle>> bundles;
};

}  // namespace

ENGINE_CLASS(AssetBundle, Asset);

void AssetBundle::Describe(Fields<AssetBundle>& fields) {
    fields.Required("folders", &AssetBundle::m_Folders);
}

Ref<AssetBundle> AssetBundle::Open(std::string_view nameOrPath) {
    const auto bundle = Resources::Load<AssetBundle>(fmt::format("{}/{}", kFolder, LastPart(nameOrPath)));
    if (bundle) bundle->m_IsOpen = true;
    return bundle;
}

std::vector<Ref<AssetBundle>> AssetBundle::AllOpen() {
    std::vector<Ref<AssetBundle>> bundles = Resources::LoadAll<AssetBundle>(kFolder);
    for (const Ref<AssetBundle>& bundle : AppState<FileBundles>().bundles) {
        // An empty Ref must not get into the list, since the filter below dereferences each entry.
        if (bundle) bundles.push_back(bundle);
    }
    std::erase_if(bundles, [](const Ref<AssetBundle>& bundle) { return !bundle->m_IsOpen; });
    return bundles;
}

Ref<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    std::string bytes;
    try {
        bytes = ResourceStore::ReadFile(path);
    } catch (const IOException& error) {
        Log::Error("The bundle could not be read: {}", error.what());
        return nullptr;
    }
    Owned<AssetBundle> bundle = LoadFromMemory(bytes);
    if (!bundle) return nullptr;
    bundle->SetName(std::filesystem::path(path).filename().string());

    // One that has been unloaded gives nothing more, so it goes when the next file is read.
    std::vector<Ref<AssetBundle>>& loaded = AppState<FileBundles>().bundles;
    // Runs before the new bundle is added, and drops both the entries that are already empty and
    // the closed bundles, which are destroyed here.
    std::erase_if(loaded, [](const Ref<AssetBundle>& each) {
        if (each && each->m_IsOpen) return false;
        if (each) Destroy(each);
        return true;
    });
    loaded.push_back(bundle.Release());
    return loaded.back();
}

Owned<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes) {
    std::vector<std::string> folders;
    try {
        const Node record = Node::Decode(bytes, "a bundle in memory");
        const Node* listed = record.ExpectMap().Find("folders");
        if (!listed) record.Fail("a bundle lists its folders");
        for (const Node& folder : listed->ExpectList().Items()) folders.push_back(folder.AsText());
    } catch (const ContentError& error) {
        Log::Error("The bundle could not be read: {}", error.what());
        return {};
    }
    // Created only after the whole record has been read, so bad bytes leave no bundle behind. The
    // folders are assigned after creation, so the index has to be built here again.
    Owned<AssetBundle> bundle = Create<AssetBundle>();
    bundle->m_Folders = std::move(folders);
    bundle->IndexFolders();
    bundle->m_IsOpen = true;
    return bundle;
}

void AssetBundle::OnEnable() {
    IndexFolders();
}

void AssetBundle::IndexFolders() {
    m_PathsByName.clear();
    for (const std::string& folder : m_Folders) {
        // Files of the same name in different folders all stay in the multimap, in the order in
        // which the folders are listed.
        for (const std::string& path : Resources::List(folder)) m_PathsByName.emplace(KeyOf(path), path);
    }
}

std::vector<std::string> AssetBundle::PathsOf(std::string_view name) const {
    std::vector<std::string> paths;
    if (!m_IsOpen) return paths;
    const auto [first, last] = m_PathsByName.equal_range(KeyOf(name));
    for (auto entry = first; entry != last; ++entry) {
        // An exact path goes ahead of its namesakes: with "UI/Icon" and "Items/Icon" indexed,
        // "Items/Icon" yields itself first, while plain "icon" yields both in index order.
        paths.insert(entry->second == name ? paths.begin() : paths.end(), entry->second);
    }
    return paths;
}

Ref<Object> AssetBundle::LoadAsset(std::string_view name, const std::type_info& type) const {
    // A namesake that does not load as the wanted type is passed over for the next one.
    for (const std::string& path : PathsOf(name)) {
        if (const Ref<Object> asset = Resources::Load(path, type)) return asset;
    }
    return nullptr;
}

std::shared_ptr<AssetRequest> AssetBundle::LoadAssetAsync(std::string_view name, const std::type_info& type) const {
    const std::vector<std::string> paths = PathsOf(name);
    // Among namesakes only loading tells which has the type.
    const auto fits = [&](const std::string& path) { return paths.size() == 1 || Resources::Load(path, type); };
    const auto path = std::ranges::find_if(paths, fits);
    return AssetRequest::Start(path == paths.end() ? "" : *path, type);
}

std::vector<std::string> AssetBundle::AllAssetPaths() const {
    std::vector<std::string> paths;
    for (const auto& [name, path] : m_PathsByName) paths.push_back(path);
    return paths;
}

}  // namespace Engine
