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
    /// A bundle record in its baked form read from a file on disk, such as one downloaded into the saved data, already
    /// open and named by the file's name. It lasts until it is unloaded and another file is read. Empty, with a logged
    /// error, for a file that cannot be read or holds no such record.
    static Ref<AssetBundle> LoadFromFile(const std::string& path);
    /// Those that have been opened, or read from a file, and not unloaded since.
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
