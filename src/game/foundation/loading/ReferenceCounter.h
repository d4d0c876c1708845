#pragma once

#include <map>
#include <vector>

#include "core/patterns/SingletonComponent.h"

class TavixSprite;
class TavixSpriteAtlasData;
namespace Engine {
class Material;
class Texture;
}  // namespace Engine

/// Counts the users of shared atlases, textures, materials and templates, and unloads those that have none left.
class ReferenceCounter final : public SingletonComponent<ReferenceCounter> {
public:
    using Counts = std::map<Engine::Ref<Engine::Object>, int>;

    static constexpr std::string_view DEBUG_REFERENCE_COUNTER_TAG = "ReferenceCounter";
    static constexpr std::string_view DEBUG_REFERENCE_COUNTER_ATLAS_TAG = "ReferenceCounterAtlas";
    static constexpr std::string_view DEBUG_REFERENCE_COUNTER_TEXTURE_TAG = "ReferenceCounterTexture";
    static constexpr std::string_view DEBUG_REFERENCE_COUNTER_MATERIAL_TAG = "ReferenceCounterMaterial";
    static constexpr std::string_view DEBUG_REFERENCE_COUNTER_PREFAB_TAG = "ReferenceCounterPrefab";
    /// The hidden sprite through which atlases are let go of, and where it stands.
    static constexpr std::string_view SPRITE_PREFAB_PATH = "Prefabs/ReferenceCounter/EmptyTavixSprite";
    static constexpr Engine::Vector3 SPRITE_OFFSCREEN_POSITION{-5000.0f, 0.0f, -5000.0f};

    void OnAssetLoaded(Engine::Ref<Engine::Object> asset, int count = 1);
    /// Releases one user, or all. True when the asset was unloaded, or flagged for it.
    bool UnloadAsset(Engine::Ref<Engine::Object> asset, bool forceUnload = false);
    void UnloadFlagged();

    /// When off, an asset without users waits for UnloadFlagged.
    bool UnloadAssetOnZero() const { return m_UnloadAssetOnZero; }
    void SetUnloadAssetOnZero(bool unloads) { m_UnloadAssetOnZero = unloads; }
    const Counts& AtlasCounts() const { return m_AtlasDataRefCount; }
    const Counts& TextureCounts() const { return m_TextureRefCount; }

private:
    /// Null for a kind of asset that is not counted.
    Counts* CountsOf(Engine::Ref<Engine::Object> asset);
    void ReportUncounted(const Counts& counts, const std::string& name) const;
    /// By its kind; false for an asset of a kind that is not counted.
    bool Unload(Engine::Ref<Engine::Object> asset);
    void UnloadAtlasDataAsset(Engine::Ref<TavixSpriteAtlasData> atlasData);
    void UnloadTexture(Engine::Ref<Engine::Texture> texture);
    void UnloadMaterial(Engine::Ref<Engine::Material> material);
    /// Templates are not freed one by one.
    void UnloadPrefab(Engine::Ref<Engine::GameObject> prefab);

    Counts m_AtlasDataRefCount;
    Counts m_TextureRefCount;
    Counts m_MaterialRefCount;
    Counts m_PrefabRefCount;
    std::vector<Engine::Ref<Engine::Object>> m_FlaggedForUnload;
    Engine::Ref<TavixSprite> m_UnloadingSprite;
    bool m_UnloadAssetOnZero = true;
};
