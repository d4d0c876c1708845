#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/assets/Node.h"
#include "engine/scene/Asset.h"

namespace Engine {

/// Knows the baked files, and keeps what has been loaded from them.
class ResourceStore {
public:
    ResourceStore();

    static std::string ReadFile(const std::string& file);

    Ref<Object> Load(std::string_view path, const std::type_info& type);
    Ref<Object> MakeInlineAsset(const Node& node, const std::type_info& type);
    /// The assets that were written inside what `read` reads itself, and not inside the files that this leads to.
    std::vector<Ref<Asset>> CollectInlineAssets(const std::function<void()>& read);
    void DestroyInlineAssets(const std::vector<Ref<Asset>>& assets);
    /// What an authored file says, before `extends` is resolved. Null when there is none.
    const Node* FindNode(std::string_view path);

    bool Exists(std::string_view path) const { return m_Entries.contains(path); }
    std::vector<std::string> List(std::string_view folder) const;
    std::string FileOf(std::string_view path, std::string_view extension) const;
    std::string FindScenePath(std::string_view name) const;

    /// These put content in place of a baked file's, as tests do.
    void AddNode(const std::string& path, Node node);
    void AddAsset(const std::string& path, std::unique_ptr<Asset> asset);

    /// The assets from files and those written inside other files.
    const std::vector<Ref<Asset>>& LoadedAssets() const { return m_Assets; }
    void ReleaseUnusedMemory();
    void ReplaceScreens() { ++m_ScreenGeneration; }
    int ScreenGeneration() const { return m_ScreenGeneration; }

private:
    struct Entry {
        std::vector<std::string> extensions;
        std::optional<Node> node;
        std::vector<Ref<Object>> loaded;
        bool hasBuiltNode = false;
    };

    void BuildFromNode(const std::string& path, Entry& entry);
    void LoadFromFile(const std::string& path, Entry& entry, const std::type_info& type);
    Asset& Package(std::unique_ptr<Asset> asset, const std::string& path);
    void FillRecord(Asset& asset, Node fields);

    std::string m_Folder;
    std::map<std::string, Entry, std::less<>> m_Entries;
    std::vector<Ref<Asset>> m_Assets;
    std::vector<Ref<Asset>> m_InlineAssets;  // of the file being read
    int m_ScreenGeneration = 0;
};

}  // namespace Engine
