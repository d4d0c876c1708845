/*
 * Fits the general scroller to the boss list, with a selection sound and with drawing limited to
 * the entries in view.
 */
#include "game/meta/progression/bosslist/BossLeaderboardScrolling.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/meta/progression/bosslist/BossLeaderboardPanel.h"

using namespace Engine;

namespace TavixStudios::Velkar::BossLeaderboard {

ENGINE_CLASS(BossLeaderboardScrollDataItem, ScrollDataItem);
ENGINE_CLASS(BossLeaderboardScrollItemController, ClampingScroller);

void BossLeaderboardScrollDataItem::Describe(Fields<BossLeaderboardScrollDataItem>& fields) {
    fields.Required("m_BossPanel", &BossLeaderboardScrollDataItem::m_BossPanel);
}

void BossLeaderboardScrollItemController::Describe(Fields<BossLeaderboardScrollItemController>& fields) {
    fields.Required("selectionSFX", &BossLeaderboardScrollItemController::selectionSFX);
}

void BossLeaderboardScrollItemController::Initialize(bool force) {
    m_SFXSelectionItems = {selectionSFX};
    ClampingScroller::Initialize(force);
}

void BossLeaderboardScrollItemController::Update() {
    // The base goes first, so the test below uses the positions it leaves for this frame.
    ClampingScroller::Update();

    const float begin = BeginClippingPoint()->Position().y;
    const float end = EndClippingPoint()->Position().y;
    for (const Ref<ItemContainer>& container : ItemContainers()) {
        const Bounds bounds = container->GetBounds();
        // Two spans overlap when their centres are closer than the sum of their half heights,
        // whichever clipping point is the upper one. With points at 0 and 10, an entry of half
        // height 1 shows while its centre lies between -1 and 11.
        const bool isVisible =
            std::abs(bounds.center.y - (begin + end) / 2) < bounds.extents.y + std::abs(begin - end) / 2;
        for (const auto& renderer : container->GetComponentsInChildren<Renderer>()) renderer->SetEnabled(isVisible);
        for (const auto& camera : container->GetComponentsInChildren<Camera>()) camera->SetEnabled(isVisible);
    }
}

}  // namespace TavixStudios::Velkar::BossLeaderboard
