/*
 * Opens asset bundles by name, keeps them, and loads assets from them either at once or through a
 * coroutine. Both ways go through GetAndCacheBundle and then OnAssetLoaded, which tells the
 * atlases and sprites in a loaded object which bundle they came from. The instance and the open
 * bundles sit in application state, shared by all the static methods.
 */
#include "game/foundation/loading/AssetBundleHelper.h"

#include <map>

#include "core/logging/Detavix.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Files.h"
#include "engine/assets/Resources.h"
#include "engine/base/AppState.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "presentation/sprites/TavixSprite.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"

using namespace Engine;

namespace {

struct HelperState {
    Ref<AssetBundleHelper> instance;
    std::map<std::string, Ref<AssetBundle>> cachedBundles;
};

void SetSourceBundle(const GameObject& root, Ref<AssetBundle> bundle) {
    // Atlases come first, so that no sprite is refreshed while an atlas under the same root still
    // lacks its bundle. Inactive objects are included, as they may be shown later.
    for (const auto& atlas : root.GetComponentsInChildren<TavixSpriteAtlasData>(Search::IncludeInactive)) {
        atlas->SetSourceBundle(bundle);
    }
    for (const auto& sprite : root.GetComponentsInChildren<TavixSprite>(Search::IncludeInactive)) {
        sprite->SetSourceBundle(bundle);
        if (!root.IsTemplate()) sprite->Refresh(true);  // a template's copies do so as they wake
    }
}

void OnAssetLoaded(Ref<Object> asset, Ref<AssetBundle> bundle) {
    const Ref<Component> component = asset.As<Component>();
    // A component leads to its object. Other assets, such as a texture, have no root and need no
    // marking.
    const Ref<GameObject> root = component ? component->GetGameObject() : asset.As<GameObject>();
    if (root) SetSourceBundle(*root, bundle);
}

}  // namespace

ENGINE_CLASS(AssetBundleHelper, Component);

Ref<AssetBundleHelper> AssetBundleHelper::Instance() {
    Ref<AssetBundleHelper>& instance = AppState<HelperState>().instance;
    if (!instance) instance = GameObject::Create("AssetBundleHelper")->AddComponent<AssetBundleHelper>();
    return instance;
}

bool AssetBundleHelper::IsInstanceNull() {
    // Asks without creating the object, as Instance() would.
    return !AppState<HelperState>().instance;
}

Ref<AssetBundle> AssetBundleHelper::GetAndCacheBundle(std::string_view bundleRelativePath) {
    if (bundleRelativePath.empty()) return nullptr;

    const std::string name = TrimFilePath(bundleRelativePath);
    // The key is the bare file name, so "Bundles/ui.node" and "ui" share one bundle, and two
    // bundles of the same name in different folders can't be told apart. A failed open leaves a
    // null entry, and the next call tries again.
    Ref<AssetBundle>& bundle = AppState<HelperState>().cachedBundles[name];
    if (!bundle) bundle = AssetBundle::Open(name);
    return bundle;
}

Ref<Object> AssetBundleHelper::GetAssetFromBundle(std::string_view bundleRelativePath, std::string_view assetName,
                                                  const std::type_info& type) {
    if (assetName.empty()) return nullptr;

    const Ref<AssetBundle> bundle = GetAndCacheBundle(bundleRelativePath);
    const Ref<Object> asset = bundle ? bundle->LoadAsset(assetName, type) : nullptr;
    // A bundle that can't be opened is reported here too, under the asset's name. An empty asset
    // name has already returned without a message.
    if (!asset) Detavix::LogErrorFormat(DETAVIX_TAG, FAILED_MSG_FORMAT, assetName);
    OnAssetLoaded(asset, bundle);
    return asset;
}

// The strings are taken by value because the coroutine uses them after it is suspended, when a
// view of the caller's text might dangle. The type may be a reference, since typeid objects last
// as long as the program.
Routine AssetBundleHelper::GetAssetFromBundleAsyncCoroutine(AssetCallback onAssetLoaded, std::string bundleRelativePath,
                                                            std::string assetPath, const std::type_info& type) {
    Ref<Object> asset;
    if (const Ref<AssetBundle> bundle = GetAndCacheBundle(bundleRelativePath)) {
        const std::shared_ptr<AssetRequest> request = bundle->LoadAssetAsync(assetPath, type);
        co_await request;
        asset = request->Result();
        // Sprites learn their bundle before the callback receives the asset. Without a bundle the
        // callback runs with null and no wait.
        OnAssetLoaded(asset, bundle);
    }
    onAssetLoaded(assetPath, asset);
}

void AssetBundleHelper::SetTavixSpriteBundle(Ref<GameObject> parent) {
    // The parent must not be null, as it is dereferenced unchecked.
    SetSourceBundle(*parent, GetAndCacheBundle(GameConstants::RESOURCES_BUNDLE));
}

void AssetBundleHelper::TryReapplyShader(Ref<Renderer> renderer, std::string_view defaultShader) {
    // A bundle shares the running system's shaders, so only a missing one needs replacing.
    const Ref<Material> material = renderer ? renderer->SharedMaterial() : nullptr;
    if (material && !material->GetShader()) material->SetShader(Shader::Find(defaultShader));
}

std::string AssetBundleHelper::TrimFilePath(std::string_view path) {
    return Path::FileNameWithoutExtension(path);
}
