/*
 * Keeps an entry for each resource path and makes its objects when they are first asked for. The
 * constructor only lists files; Load() answers from what the entry holds, else builds from the
 * path's node, else tries the registered loaders. Every asset passes through Package(), which
 * hands it to Lifetimes while the store keeps a reference. Assets written inline are also noted in
 * m_InlineAssets, so that whoever reads a document can collect and later destroy them.
 */
#include "engine/assets/loading/ResourceStore.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/assets/fields/ClassInfo.h"
#include "engine/assets/loading/Expansion.h"
#include "engine/assets/loading/ObjectBuilder.h"
#include "engine/base/AppState.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/device/Platform.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/runtime/Lifetimes.h"

namespace Engine {
namespace {

constexpr std::string_view kNodeExtension = ".node";

struct Loader {
    const std::type_info* type;
    std::string_view extension;
    AssetLoader load;
};

std::vector<Loader>& Loaders() {
    // Made on first use, so a loader can be registered during static initialisation in any order,
    // and never deleted, so it outlasts other statics.
    static auto& loaders = *new std::vector<Loader>;
    return loaders;
}

// A template also answers for the components on its root, so asking for a component type returns
// that component. Earlier candidates win.
Ref<Object> Pick(const std::vector<Ref<Object>>& candidates, const std::type_info& type) {
    for (const Ref<Object>& candidate : candidates) {
        if (!candidate) continue;
        if (DerivesFrom(typeid(*candidate.Get()), type)) return candidate;
        const Ref<GameObject> root = candidate.As<GameObject>();
        for (size_t i = 0; root && i < root->ComponentCount(); ++i) {
            if (DerivesFrom(typeid(*root->ComponentAt(i).Get()), type)) return root->ComponentAt(i);
        }
    }
    return nullptr;
}

std::unique_ptr<Asset> MakeAsset(const Node& record, const std::type_info& type) {
    const Node* named = record.Find("class");
    // Without a `class` the expected type itself is made, so a field of an abstract type needs
    // one.
    const ClassInfo& info = named ? ClassInfo::Require(named->AsText(), type, *named) : ClassInfo::Of(type);
    if (!info.CanMake() || !DerivesFrom(info.Type(), typeid(Asset))) {
        record.Fail(fmt::format("expected the path of a {}, or an asset's fields with its `class`", TypeName(type)));
    }
    return info.Make<Asset>();
}

}  // namespace

bool Detail::RegisterLoader(const std::type_info& type, const char* extension, AssetLoader load) {
    Loaders().push_back({&type, extension, load});
    return true;
}

ResourceStore::ResourceStore() : m_Folder(Platform::Current().assetsFolder + "/") {
    // With the error code, a folder that can't be opened gives an empty store instead of an
    // exception.
    std::error_code error;
    for (const auto& file : std::filesystem::recursive_directory_iterator(m_Folder, error)) {
        const std::string name = file.path().native().substr(m_Folder.size());
        const size_t dot = name.rfind('.');
        if (file.is_directory() || dot == std::string::npos || name.starts_with('.')) continue;
        // Files that differ only in extension share an entry: "Atlases/Road.node" and
        // "Atlases/Road.png" both go under "Atlases/Road".
        std::vector<std::string>& extensions = m_Entries[name.substr(0, dot)].extensions;
        extensions.push_back(name.substr(dot));
        // Directories are listed in no fixed order; sorting makes FileOf() choose the same file
        // everywhere when no extension is given.
        std::ranges::sort(extensions);
    }
}

std::string ResourceStore::ReadFile(const std::string& file) {
    // Opened at its end, so that tellg() gives the size. If opening failed, the stream stays
    // failed through seekg() and read() and the throw below reports it; an empty file gives an
    // empty string.
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    std::string bytes(stream ? static_cast<size_t>(stream.tellg()) : 0, '\0');
    if (!stream.seekg(0).read(bytes.data(), std::ssize(bytes))) throw IOException("Could not read " + file + ".");
    return bytes;
}

Ref<Object> ResourceStore::Load(std::string_view path, const std::type_info& type) {
    const auto found = m_Entries.find(path);
    if (found == m_Entries.end()) return nullptr;
    Entry& entry = found->second;
    if (const Ref<Object> loaded = Pick(entry.loaded, type)) return loaded;
    // Loads nest when a field names another resource. The outer load's list is set aside so that
    // assets inline in the nested file do not get into it, and is put back after the catches.
    auto outerInlineAssets = std::exchange(m_InlineAssets, {});
    try {
        // The flag is set before building, so a file that is reached again in a circle is not
        // built twice. A build that failed is not repeated either.
        if (!std::exchange(entry.hasBuiltNode, true)) BuildFromNode(found->first, entry);
        // Also reached when the node gave something of another type, as when a template and an
        // image share a path.
        if (!Pick(entry.loaded, type)) LoadFromFile(found->first, entry, type);
    } catch (const ContentError& error) {
        Log::Error(error.what());
    } catch (const std::exception& error) {
        Log::Error("'{}' could not be loaded: {}", path, error.what());
    }
    m_InlineAssets = std::move(outerInlineAssets);
    // Looked up anew even after an error, since an object listed before the fault can still be
    // returned.
    return Pick(entry.loaded, type);
}

// An object is listed before its fields are read, so that files may refer to each other in a circle.
void ResourceStore::BuildFromNode(const std::string& path, Entry& entry) {
    // No node is no fault: the path may have only files for the loaders.
    if (!FindNode(path)) return;
    Node node = ExpandFile(path);
    if (node.Find("class")) {
        Asset& asset = Package(MakeAsset(node, typeid(Asset)), path);
        entry.loaded.emplace_back(&asset);
        FillRecord(asset, std::move(node));
    } else {
        ObjectBuilder builder(std::move(node));
        entry.loaded.emplace_back(builder.MakeTemplate(path.substr(path.rfind('/') + 1)));
        builder.ReadFields();
    }
}

// Takes the first registered loader that has a file here and makes a fitting type. One that
// returns null gives way to the next.
void ResourceStore::LoadFromFile(const std::string& path, Entry& entry, const std::type_info& type) {
    for (const Loader& loader : Loaders()) {
        if (std::ranges::count(entry.extensions, loader.extension) == 0 || !DerivesFrom(*loader.type, type)) continue;
        std::unique_ptr<Asset> loaded = loader.load(m_Folder + path + std::string(loader.extension));
        if (!loaded) continue;
        Asset& asset = Package(std::move(loaded), path);
        entry.loaded.emplace_back(&asset);
        return AppState<Lifetimes>().Enable(asset);
    }
}

Ref<Object> ResourceStore::MakeInlineAsset(const Node& node, const std::type_info& type) {
    Node record = ExpandRecord(node);
    Asset& asset = Package(MakeAsset(record, type), "");
    // Noted before its fields are read, so an asset comes ahead of those written inline inside it.
    m_InlineAssets.emplace_back(&asset);
    FillRecord(asset, std::move(record));
    return &asset;
}

// Anything noted earlier is dropped first, so the result holds only what `read` added.
std::vector<Ref<Asset>> ResourceStore::CollectInlineAssets(const std::function<void()>& read) {
    m_InlineAssets.clear();
    read();
    return std::exchange(m_InlineAssets, {});
}

void ResourceStore::DestroyInlineAssets(const std::vector<Ref<Asset>>& assets) {
    for (const Ref<Asset>& asset : assets) asset->m_IsPackaged = false;
    AppState<Lifetimes>().DestroyNow({assets.begin(), assets.end()});
    // Clears out the store's references that destruction has turned null.
    std::erase(m_Assets, nullptr);
}

Asset& ResourceStore::Package(std::unique_ptr<Asset> asset, const std::string& path) {
    asset->m_IsPackaged = true;
    asset->m_ResourcePath = path;
    // "UI/Button" gives "Button". Without a slash, rfind() gives npos, which wraps to 0 when 1 is
    // added, and the whole path is the name.
    asset->SetName(path.substr(path.rfind('/') + 1));
    // Must come before the move below, which leaves `asset` empty.
    m_Assets.emplace_back(asset.get());
    return AppState<Lifetimes>().Keep(std::move(asset));
}

void ResourceStore::FillRecord(Asset& asset, Node fields) {
    const ClassInfo& info = ClassInfo::Of(asset);
    // `name` is the asset's own name unless its class describes a field called that, which then
    // receives it.
    if (const Node* name = fields.Find("name"); name && !info.AllFields().Find("name")) {
        asset.SetName(name->AsText());
        fields.Remove("name");
    }
    // These two are not fields and would be taken for wrong ones. `fields` is the function's own
    // copy, so removing them changes no one else's node.
    fields.Remove("class");
    fields.Remove(kSourcesKey);
    ContentReader reader;
    info.ReadFields(asset, fields, reader);
    Guarded([&] { asset.OnAfterLoad(); });
    AppState<Lifetimes>().Enable(asset);
}

// Decodes the file on first use and keeps the node in its entry. The pointer leads into that
// entry, so it lasts only until AddNode() or AddAsset() replaces it.
const Node* ResourceStore::FindNode(std::string_view path) {
    const auto found = m_Entries.find(path);
    if (found == m_Entries.end()) return nullptr;
    Entry& entry = found->second;
    if (const std::string file = FileOf(path, kNodeExtension); !entry.node && !file.empty()) {
        entry.node = Node::Decode(ReadFile(file), fmt::format("content/{}.yaml", path));
    }
    return entry.node ? &*entry.node : nullptr;
}

std::vector<std::string> ResourceStore::List(std::string_view folder) const {
    // The slash keeps "Scenes" from also matching "ScenesOld/A". Paths are sorted, so the matches
    // lie together and the loop can stop at the first that differs.
    const std::string prefix =
        folder.empty() || folder.ends_with('/') ? std::string(folder) : std::string(folder) + "/";
    std::vector<std::string> paths;
    for (auto entry = m_Entries.lower_bound(prefix); entry != m_Entries.end() && entry->first.starts_with(prefix);
         ++entry) {
        paths.push_back(entry->first);
    }
    return paths;
}

std::string ResourceStore::FileOf(std::string_view path, std::string_view extension) const {
    const auto found = m_Entries.find(path);
    if (found == m_Entries.end()) return "";
    for (const std::string& each : found->second.extensions) {
        if (extension.empty() || each == extension) return m_Folder + found->first + each;
    }
    return "";
}

std::string ResourceStore::FindScenePath(std::string_view name) const {
    for (const std::string& path : List("Scenes")) {
        // The slash makes it match a whole name: "Main" finds "Scenes/Main" but not
        // "Scenes/OldMain". The first in path order wins.
        if (path.ends_with("/" + std::string(name))) return path;
    }
    return "";
}

void ResourceStore::AddNode(const std::string& path, Node node) {
    // Replaces the whole entry, so files and loaded objects known under this path are no longer
    // found through it.
    m_Entries[path] = {.node = std::move(node)};
}

void ResourceStore::AddAsset(const std::string& path, std::unique_ptr<Asset> asset) {
    Asset& added = Package(std::move(asset), path);
    m_Entries[path] = {.loaded = {&added}};
    AppState<Lifetimes>().Enable(added);
}

void ResourceStore::ReleaseUnusedMemory() {
    // An index stays usable if unloading changes the length of m_Assets, where an iterator might
    // not.
    for (size_t i = 0; i < m_Assets.size(); ++i) Resources::UnloadAsset(m_Assets[i]);
}

}  // namespace Engine
