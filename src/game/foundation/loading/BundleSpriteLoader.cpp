/*
 * Fetches the atlas by name, switches the sprite to it and, if a custom material is set, gives
 * that the atlas's texture and puts it on the renderer.
 */
#include "game/foundation/loading/BundleSpriteLoader.h"

#include "engine/assets/Fields.h"
#include "engine/render/Material.h"
#include "game/foundation/loading/AssetBundleHelper.h"
#include "presentation/sprites/TavixSprite.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"

using namespace Engine;

ENGINE_CLASS(BundleSpriteLoader, Component);

void BundleSpriteLoader::Describe(Fields<BundleSpriteLoader>& fields) {
    fields.Required("m_Sprite", &BundleSpriteLoader::m_Sprite);
    fields.Required("m_AtlasName", &BundleSpriteLoader::m_AtlasName);
    fields.Required("m_SpriteName", &BundleSpriteLoader::m_SpriteName);
    fields.Optional("m_CustomMaterial", &BundleSpriteLoader::m_CustomMaterial);
}

void BundleSpriteLoader::LoadSprite() {
    const auto atlas =
        AssetBundleHelper::GetAssetFromBundle<TavixSpriteAtlasData>(GameConstants::RESOURCES_BUNDLE, m_AtlasName);
    // Without the atlas neither the sprite nor its material is touched.
    if (!atlas) return;

    m_Sprite->SwitchCollectionAndSprite(atlas, m_SpriteName);
    if (!m_CustomMaterial) return;

    // The switch must come first: the texture is copied from the renderer's shared material before
    // the custom one takes its place.
    const Ref<MeshRenderer> renderer = m_Sprite->GetMeshRenderer();
    m_CustomMaterial->SetMainTexture(renderer->SharedMaterial()->MainTexture());
    renderer->SetSharedMaterial(m_CustomMaterial);
}
