#pragma once

#include <typeinfo>

#include "engine/scene/Asset.h"
#include "engine/scene/AsyncOperation.h"

namespace Engine {

/// The answer to a load that was asked for ahead of time.
class AssetRequest final : public AsyncOperation {
public:
    /// Loads early in the next frame.
    static std::shared_ptr<AssetRequest> Start(std::string path, const std::type_info& type);

    /// Empty until it is done, and when there was nothing to load.
    template <class T = Object>
    Ref<T> Result() const {
        return m_Result.As<T>();
    }

private:
    Ref<Object> m_Result;
};

/// Everything below content/, by its path without the extension. A path gives the same object each time.
namespace Resources {

Ref<Object> Load(std::string_view path, const std::type_info& type);

/// T is an asset class, GameObject for a template, or a component on a template's root. Empty, without an error, when
/// there is nothing of that type at the path. A file with a fault logs it.
template <class T>
Ref<T> Load(std::string_view path) {
    return Load(path, typeid(T)).template As<T>();
}

template <class T>
std::shared_ptr<AssetRequest> LoadAsync(std::string_view path) {
    return AssetRequest::Start(std::string(path), typeid(T));
}

bool Exists(std::string_view path);
/// The paths anywhere below a folder, sorted; "" is the root.
std::vector<std::string> List(std::string_view folder);
/// The baked file on disk, for what is streamed. With no extension (".ogg") given, any; empty when there is none.
std::string FileOf(std::string_view path, std::string_view extension = "");

template <class T>
std::vector<Ref<T>> LoadAll(std::string_view folder) {
    std::vector<Ref<T>> all;
    for (const std::string& path : List(folder)) {
        if (const Ref<T> each = Load<T>(path)) all.push_back(each);
    }
    return all;
}

/// Loaded assets stay valid. They give back the memory that they can fill again, such as idle textures' pixels.
std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
void UnloadAsset(Ref<Asset> asset);

}  // namespace Resources

/// Reads the baked file at that place on disk, or throws.
using AssetLoader = std::unique_ptr<Asset> (*)(const std::string& file);

namespace Detail {
bool RegisterLoader(const std::type_info& type, const char* extension, AssetLoader load);
}

}  // namespace Engine

/// Makes files with that extension loadable as a class of assets: ENGINE_ASSET_LOADER(Texture, ".png", &LoadTexture).
#define ENGINE_ASSET_LOADER(Class, extension, load) ENGINE_ASSET_LOADER_AT(Class, extension, load, __LINE__)
#define ENGINE_ASSET_LOADER_AT(Class, extension, load, line) ENGINE_ASSET_LOADER_NAMED(Class, extension, load, line)
#define ENGINE_ASSET_LOADER_NAMED(Class, extension, load, line) \
    [[maybe_unused]] static const bool kIsLoader##line =        \
        ::Engine::Detail::RegisterLoader(typeid(Class), extension, load)
