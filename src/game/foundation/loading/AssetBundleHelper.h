#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/Component.h"
#include "game/foundation/configs/GameConstants.h"

namespace Engine {
class AssetBundle;
class Renderer;
}  // namespace Engine

/// Fetches assets from bundles by file name. A bundle stays open for the whole application, so fetches need no
/// instance.
class AssetBundleHelper final : public Engine::Component {
public:
    using AssetCallback = Engine::Action<std::string, Engine::Ref<Engine::Object>>;

    static constexpr std::string_view DETAVIX_TAG = "AssetBundleHelper";
    static constexpr std::string_view FAILED_MSG_FORMAT = "Get asset {0} failed!";
    /// Where the bundles lie among the application's files: Bundles/NAME.node, the same on every platform here.
    static constexpr std::string_view BUNDLE_EXTENSION = ".node";
    static constexpr std::string_view BUNDLE_PATH = "Bundles";
    static constexpr std::string_view IOS_PATH = "ios";
    static constexpr std::string_view ANDROID_PATH = "android";

    AssetBundleHelper() : Component(Passive{}) {}

    /// Made on first use in each scene.
    static Engine::Ref<AssetBundleHelper> Instance();
    static bool IsInstanceNull();

    static Engine::Ref<Engine::AssetBundle> GetAndCacheBundle(std::string_view bundleRelativePath);

    /// T is an asset class, GameObject, or a component on a template's root. A miss is logged as an error.
    template <class T>
    static Engine::Ref<T> GetAssetFromBundle(std::string_view bundleRelativePath, std::string_view assetName) {
        return GetAssetFromBundle(bundleRelativePath, assetName, typeid(T)).template As<T>();
    }
    static Engine::Ref<Engine::Object> GetAssetFromBundle(std::string_view bundleRelativePath,
                                                          std::string_view assetName, const std::type_info& type);

    /// For the caller to run. It always calls back, with none for a miss.
    template <class T>
    static Engine::Routine GetAssetFromBundleAsyncCoroutine(AssetCallback onAssetLoaded, std::string bundleRelativePath,
                                                            std::string assetPath) {
        return GetAssetFromBundleAsyncCoroutine(std::move(onAssetLoaded), std::move(bundleRelativePath),
                                                std::move(assetPath), typeid(T));
    }
    static Engine::Routine GetAssetFromBundleAsyncCoroutine(AssetCallback onAssetLoaded, std::string bundleRelativePath,
                                                            std::string assetPath, const std::type_info& type);

    /// Tells the sprites on and below the object that they come from the game's resource bundle.
    static void SetTavixSpriteBundle(Engine::Ref<Engine::GameObject> parent);
    static void TryReapplyShader(Engine::Ref<Engine::Renderer> renderer, std::string_view defaultShader);
    /// The file name without its extension.
    static std::string TrimFilePath(std::string_view path);
};
