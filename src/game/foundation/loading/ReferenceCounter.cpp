/*
 * Counts the users of atlases, textures, materials and prefabs, one map for each kind, and unloads
 * an asset when its last user lets go. OnAssetLoaded adds users and UnloadAsset removes one, or
 * all of them when forced. At zero the asset is unloaded at once or flagged, as
 * m_UnloadAssetOnZero says; flagged assets wait for UnloadFlagged, and a new load in between takes
 * the flag off. An unload also removes the asset from LoadingManager, so that it is not handed out
 * again.
 */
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
    // The loader may be gone before the counter, so its presence is checked before the instance is
    // used.
    if (!LoadingManager::IsInstanceNull()) LoadingManager::Instance()->RemoveAsset(asset);
}

}  // namespace

ENGINE_CLASS(ReferenceCounter, Component);

// The map's address also tells callers the kind of the asset. Null means a kind that is not
// counted.
ReferenceCounter::Counts* ReferenceCounter::CountsOf(Ref<Object> asset) {
    if (asset.As<TavixSpriteAtlasData>()) return &m_AtlasDataRefCount;
    if (asset.As<Texture>()) return &m_TextureRefCount;
    if (asset.As<Material>()) return &m_MaterialRefCount;
    if (asset.As<GameObject>()) return &m_PrefabRefCount;
    return nullptr;
}

void ReferenceCounter::OnAssetLoaded(Ref<Object> asset, int count) {
    if (!asset) return Log::Error("Asset not loaded, is NULL.");

    // A new entry starts at 0, so a first load with a count of 1 gives 1. An uncounted kind passes
    // without a message.
    if (Counts* counts = CountsOf(asset)) (*counts)[asset] += count;
    // Saves an asset that has reached zero and is waiting for UnloadFlagged.
    std::erase(m_FlaggedForUnload, asset);
}

// True only if the asset was unloaded or flagged by this call, not if it merely lost a user.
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
    // With two users, the first release leaves 1 and stops here; the second gives 0 and goes on.
    // Force goes on whatever is left.
    if (--entry->second > 0 && !forceUnload) return false;

    // A forced release may leave users: 5 goes to 4 above, then to 0 here, so that a later load
    // counts afresh.
    entry->second = 0;
    if (m_UnloadAssetOnZero) {
        // A prefab's entry stays, at zero. The others are erased, which ends `entry` but not
        // `asset`, a reference of its own.
        if (!isPrefab) counts->erase(entry);
        Unload(asset);
    } else {
        m_FlaggedForUnload.push_back(asset);
    }
    return true;
}

void ReferenceCounter::ReportUncounted(const Counts& counts, const std::string& name) const {
    // The kind is told by which map was passed. An atlas without a count gets no message.
    if (&counts == &m_TextureRefCount) {
        Detavix::LogFormat(DEBUG_REFERENCE_COUNTER_TAG,
                           "Could not release texture. {0} does not exist in the ref count of textures.", name);
    } else if (&counts == &m_MaterialRefCount) {
        Detavix::LogFormat(DEBUG_REFERENCE_COUNTER_TAG,
                           "Could not release material. {0} does not exist in the ref count of materials.", name);
    } else if (&counts == &m_PrefabRefCount) {
        Detavix::LogFormat(DEBUG_REFERENCE_COUNTER_TAG,
                           "Could not release prefab. {0} does not exist in the ref count of prefab.", name);
    }
}

void ReferenceCounter::UnloadFlagged() {
    // The list is emptied first, so anything flagged during these unloads goes into a new list and
    // does not disturb the loop.
    for (const Ref<Object>& asset : std::exchange(m_FlaggedForUnload, {})) {
        if (asset && !Unload(asset)) {
            Detavix::LogErrorFormat(DEBUG_REFERENCE_COUNTER_TAG, "Asset type: {0} not found!", asset->ClassName());
        }
    }
}

bool ReferenceCounter::Unload(Ref<Object> asset) {
    // Tests the kinds in the same order as CountsOf, so an asset is unloaded as the kind it was
    // counted as.
    if (const auto atlas = asset.As<TavixSpriteAtlasData>()) {
        UnloadAtlasDataAsset(atlas);
    } else if (const auto texture = asset.As<Texture>()) {
        UnloadTexture(texture);
    } else if (const auto material = asset.As<Material>()) {
        UnloadMaterial(material);
    } else if (const auto prefab = asset.As<GameObject>()) {
        UnloadPrefab(prefab);
    } else {
        return false;
    }
    return true;
}

void ReferenceCounter::UnloadTexture(Ref<Texture> texture) {
    Detavix::LogFormat(DEBUG_REFERENCE_COUNTER_TEXTURE_TAG, "{0} texture unloaded.", texture->Name());
    // Leaves the loader's map first, so that no lookup there can return a texture that has been
    // unloaded.
    RemoveFromLoader(texture);
    Resources::UnloadAsset(texture);
}

void ReferenceCounter::UnloadMaterial(Ref<Material> material) {
    Detavix::LogFormat(DEBUG_REFERENCE_COUNTER_MATERIAL_TAG, "{0} material unloaded.", material->Name());
    RemoveFromLoader(material);
    Resources::UnloadAsset(material);
}

void ReferenceCounter::UnloadPrefab(Ref<GameObject> prefab) {
    Detavix::LogFormat(DEBUG_REFERENCE_COUNTER_PREFAB_TAG, "{0} prefab unloaded.", prefab->Name());
    // Unlike a texture or material, a prefab is not passed to Resources::UnloadAsset; it only
    // leaves the loader's map.
    RemoveFromLoader(prefab);
}

// Only a sprite knows which page an atlas resolves to, so a hidden one takes the atlas and lets go of it.
void ReferenceCounter::UnloadAtlasDataAsset(Ref<TavixSpriteAtlasData> atlasData) {
    // The hidden sprite is made at the first atlas unload and then reused. If its prefab is not
    // found, the atlas stays in the loader's map.
    if (!m_UnloadingSprite) {
        const auto prefab =
            AssetBundleHelper::GetAssetFromBundle<TavixSprite>(GameConstants::RESOURCES_BUNDLE, SPRITE_PREFAB_PATH);
        if (!prefab) return;
        m_UnloadingSprite = Instantiate(prefab, GetTransform());
        m_UnloadingSprite->GetTransform()->SetPosition(SPRITE_OFFSCREEN_POSITION);
    }

    Detavix::LogFormat(DEBUG_REFERENCE_COUNTER_ATLAS_TAG, "{0} atlas data unloaded.", atlasData->AtlasName());
    RemoveFromLoader(atlasData);
    // The sprite must hold the atlas before Unload can let go of it.
    m_UnloadingSprite->SwitchCollectionAndSprite(atlasData, 0);
    m_UnloadingSprite->Unload(true);
    // Without this the hidden sprite's renderer would go on holding its last material until the
    // next atlas.
    m_UnloadingSprite->GetMeshRenderer()->SetSharedMaterial(nullptr);
}
