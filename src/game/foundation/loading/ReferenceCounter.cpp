#include "game/foundation/loading/ReferenceCounter.h"

#include <algorithm>

#include "core/logging/Detavix.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Instantiate.h"
#include "game/foundation/loading/AssetBundleHelper.h"
#include "game/foundation/loading/LoadingManager.h"
#include "presentation/sprites/TavixSprite.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"

using namespace Engine;

namespace {

void RemoveFromLoader(Ref<Object> asset) {
    if (!LoadingManager::IsInstanceNull()) LoadingManager::Instance()->RemoveAsset(asset);
}

}  // namespace

ENGINE_CLASS(ReferenceCounter, Component);

ReferenceCounter::Counts* ReferenceCounter::CountsOf(Ref<Object> asset) {
    if (asset.As<TavixSpriteAtlasData>()) return &m_AtlasDataRefCount;
    if (asset.As<Texture>()) return &m_TextureRefCount;
    if (asset.As<Material>()) return &m_MaterialRefCount;
    if (asset.As<GameObject>()) return &m_PrefabRefCount;
    return nullptr;
}

void ReferenceCounter::OnAssetLoaded(Ref<Object> asset, int count) {
    if (!asset) return Log::Error("Asset not loaded, is NULL.");

    if (Counts* counts = CountsOf(asset)) (*counts)[asset] += count;
    std::erase(m_FlaggedForUnload, asset);
}

bool ReferenceCounter::UnloadAsset(Ref<Object> asset, bool forceUnload) {
    if (!asset) return false;
    Counts* counts = CountsOf(asset);
    if (!counts) {
        Detavix::LogError(DEBUG_REFERENCE_COUNTER_TAG, "Asset type not found!");
        return false;
    }
    const auto entry = counts->find(asset);
    if (entry == counts->end()) {
        ReportUncounted(*counts, asset->Name());
        return false;
    }

    const bool isPrefab = counts == &m_PrefabRefCount;
    if (isPrefab) Detavix::LogFormat(DEBUG_REFERENCE_COUNTER_PREFAB_TAG, "{0} prefab released.", asset->Name());
    if (counts == &m_MaterialRefCount) {
        Detavix::LogFormat(DEBUG_REFERENCE_COUNTER_MATERIAL_TAG, "{0} material released.", asset->Name());
    }
    if (--entry->second > 0 && !forceUnload) return false;

    entry->second = 0;
    if (m_UnloadAssetOnZero) {
        if (!isPrefab) counts->erase(entry);
        Unload(asset);
    } else {
        m_FlaggedForUnload.push_back(asset);
    }
    return true;
}

void ReferenceCounter::ReportUncounted(const Counts& counts, const std::string& name) const {
    const auto report = [&](std::string_view kind, std::string_view kinds) {
        Detavix::LogFormat(DEBUG_REFERENCE_COUNTER_TAG,
                           "Could not release {0}. {1} does not exist in the ref count of {2}.", kind, name, kinds);
    };
    if (&counts == &m_TextureRefCount) report("texture", "textures");
    if (&counts == &m_MaterialRefCount) report("material", "materials");
    if (&counts == &m_PrefabRefCount) report("prefab", "prefab");
}

void ReferenceCounter::UnloadFlagged() {
    for (const Ref<Object>& asset : std::exchange(m_FlaggedForUnload, {})) {
        if (asset) Unload(asset);
    }
}

void ReferenceCounter::Unload(Ref<Object> asset) {
    if (const auto atlas = asset.As<TavixSpriteAtlasData>()) return UnloadAtlasDataAsset(atlas);

    if (asset.As<Texture>()) {
        Detavix::LogFormat(DEBUG_REFERENCE_COUNTER_TEXTURE_TAG, "{0} texture unloaded.", asset->Name());
    } else if (asset.As<Material>()) {
        Detavix::LogFormat(DEBUG_REFERENCE_COUNTER_MATERIAL_TAG, "{0} material unloaded.", asset->Name());
    } else {
        Detavix::LogFormat(DEBUG_REFERENCE_COUNTER_PREFAB_TAG, "{0} prefab unloaded.", asset->Name());
    }
    RemoveFromLoader(asset);
    if (const Ref<Asset> freeable = asset.As<Asset>()) Resources::UnloadAsset(freeable);
}

// Only a sprite knows which page an atlas resolves to, so a hidden one takes the atlas and lets go of it.
void ReferenceCounter::UnloadAtlasDataAsset(Ref<TavixSpriteAtlasData> atlasData) {
    if (!m_UnloadingSprite) {
        const auto prefab =
            AssetBundleHelper::GetAssetFromBundle<TavixSprite>(GameConstants::RESOURCES_BUNDLE, SPRITE_PREFAB_PATH);
        if (!prefab) return;
        m_UnloadingSprite = Instantiate(prefab, GetTransform());
        m_UnloadingSprite->GetTransform()->SetPosition(SPRITE_OFFSCREEN_POSITION);
    }

    Detavix::LogFormat(DEBUG_REFERENCE_COUNTER_ATLAS_TAG, "{0} atlas data unloaded.", atlasData->AtlasName());
    RemoveFromLoader(atlasData);
    m_UnloadingSprite->SwitchCollectionAndSprite(atlasData, 0);
    m_UnloadingSprite->Unload(true);
    m_UnloadingSprite->GetMeshRenderer()->SetSharedMaterial(nullptr);
}
