/*
 * Builds layered mission icons out of reusable child sprites, puts a slot's ready-made icon on a
 * quad, and reports watched advertisements. BuildIcon first hides the existing children and
 * collects their sprites, then takes from that pool for each name and creates a layer only when
 * the pool is empty.
 */
#include "game/meta/progression/missions/model/MissionsUtilities.h"

#include "engine/render/MeshRenderer.h"
#include "game/meta/progression/missions/model/MissionEvent.h"
#include "game/meta/progression/profile/GameStatistics.h"
#include "game/run/capture/InGameRenderTexture.h"
#include "presentation/sprites/TavixSprite.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"
#include "presentation/timeline/effects/TimelineFade.h"

using namespace Engine;

namespace TavixStudios::Velkar::MissionsUtilities {
namespace {

// Added once per layer, so the first lies at z -0.1 and the third at about -0.3, which keeps them
// from sharing a plane.
constexpr float kLayerDepth = -0.1f;

/// Hides every child, and gives the sprites among them.
std::vector<Ref<TavixSprite>> PutLayersAside(const Transform& parent, Ref<Timeline::TimelineFade> fade) {
    std::vector<Ref<TavixSprite>> spares;
    for (const Ref<Transform>& child : parent.Children()) {
        // Children without a sprite are hidden too, and BuildIcon does not show them again.
        child->GetGameObject()->SetActive(false);
        const Ref<TavixSprite> sprite = child->GetComponent<TavixSprite>();
        if (!sprite) continue;
        // A layer that ends up unused must not stay in the fade; BuildIcon adds back those it
        // reuses.
        if (fade) fade->RemoveTavixSprite(sprite);
        spares.push_back(sprite);
    }
    return spares;
}

Ref<TavixSprite> MakeLayer(const std::string& name, Ref<Transform> parent) {
    const Ref<GameObject> object = GameObject::Create(name, parent);
    object->SetActive(false);  // it must have its atlas before it wakes
    object->AddComponent<MeshRenderer>();
    return object->AddComponent<TavixSprite>();
}

}  // namespace

void BuildIcon(const std::vector<std::string>& sprites, Ref<Transform> parent, Ref<TavixSpriteAtlasData> atlasData,
               Ref<Timeline::TimelineFade> fade, Ref<Material> replaceMaterial) {
    // Runs before the atlas check, so a call without an atlas leaves the icon blank instead of
    // showing the old one.
    std::vector<Ref<TavixSprite>> spares = PutLayersAside(*parent, fade);
    if (!atlasData) return;

    Vector3 position{0.0f};
    for (const std::string& name : sprites) {
        // With two spare children and three sprites, only the third name gets a new object.
        if (spares.empty()) spares.push_back(MakeLayer(name, parent));
        const Ref<TavixSprite> layer = spares.back();
        spares.pop_back();

        position.z += kLayerDepth;
        layer->SwitchCollectionAndSprite(atlasData, name);
        layer->GetTransform()->SetLocalPosition(position);
        layer->GetGameObject()->SetActive(true);
        if (replaceMaterial) layer->GetMeshRenderer()->SetSharedMaterial(replaceMaterial);
        if (fade) fade->AddTavixSprite(layer);
    }
}

void ShowSlotIcon(int slot, Ref<MeshRenderer> quad, Ref<InGameRenderTexture> icons) {
    using eIconType = InGameRenderTexture::eIconType;
    // Slots count from 0 and the mission icons must be consecutive in the enum: slot 2 gives
    // MISSION1 + 2.
    const auto icon = static_cast<eIconType>(static_cast<int>(eIconType::MISSION1) + slot);
    quad->GetMesh().SetUVs(icons->GetIconUV(icon));
    quad->GetTransform()->SetLocalScale(icons->GetIconSize(icon));
}

void WatchedRewardedAd() {
    // Reset before the event goes out, so its listeners already see a count of 0.
    GameStatistics::Instance()->SetLoopsSinceAds(0);
    MissionEvent::ForMission(WATCHED_AD).Dispatch();
}

}  // namespace TavixStudios::Velkar::MissionsUtilities
