#pragma once

#include <map>

#include "engine/assets/Resources.h"

namespace Engine {

/// A named set of resources, addressed by file name. content/Bundles/NAME.yaml lists the folders that it holds.
class AssetBundle final : public Asset {
public:
    static void Describe(Fields<AssetBundle>& fields);

    /// Only the last part of the path counts. Empty when there is no such bundle.
    static Ref<AssetBundle> Open(std::string_view nameOrPath);
    /// From a bundle record in its baked form, such as a downloaded copy of Bundles/NAME.node, already open. Empty,
    /// with a logged error, for bytes that are no such record.
    static Owned<AssetBundle> LoadFromMemory(std::string_view bytes);
    /// Those that have been opened and not unloaded since.
    static std::vector<Ref<AssetBundle>> AllOpen();

    /// A name is a file name or a whole resource path, with or without an extension, in any case.
    bool Contains(std::string_view name) const { return !PathsOf(name).empty(); }
    Ref<Object> LoadAsset(std::string_view name, const std::type_info& type) const;
    template <class T>
    Ref<T> LoadAsset(std::string_view name) const {
        return LoadAsset(name, typeid(T)).template As<T>();
    }
    std::shared_ptr<AssetRequest> LoadAssetAsync(std::string_view name, const std::type_info& type) const;
    template <class T>
    std::shared_ptr<AssetRequest> LoadAssetAsync(std::string_view name) const {
        return LoadAssetAsync(name, typeid(T));
    }
    std::vector<std::string> AllAssetPaths() const;

    /// Nothing more loads from it until it is opened again. What it has given stays valid.
    void Unload() { m_IsOpen = false; }

private:
    void OnEnable() override;
    void IndexFolders();
    std::vector<std::string> PathsOf(std::string_view name) const;

    std::vector<std::string> m_Folders;
    std::multimap<std::string, std::string> m_PathsByName;
    bool m_IsOpen = false;
};

}  // namespace Engine
