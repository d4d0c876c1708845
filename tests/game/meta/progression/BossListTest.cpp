#include "core/touch/TouchManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/meta/progression/bosslist/BossLeaderboardScrolling.h"
#include "presentation/cameras/CameraManager.h"
#include "support/EngineTest.h"
#include "ui/widgets/scrolling/ScrollData.h"
#include "ui/widgets/scrolling/ScrollDataItem.h"

using namespace Engine;
using TavixStudios::Velkar::BossLeaderboard::BossLeaderboardScrollItemController;

namespace {

using BossList = EngineTest;

TEST_F(BossList, AnEntryDrawsOnlyWhileItsColliderOverlapsTheStripBetweenTheClippingPoints) {
    std::string yaml = R"(
layer: UI
BossLeaderboardScrollItemController: {selectionSFX: Audio/SFX/UI_CarouselSnap, m_InitialScrollData: ./Data,
                                      m_BeginClippingPoint: ./Begin, m_EndClippingPoint: ./End, m_NbItemContainer: 6,
                                      m_IsVertical: true}
children:
  Begin: {position: [0, 300]}
  End: {position: [0, -300]}
  Data:
    ScrollData: {}
    children:)";
    for (char id = 'a'; id <= 'h'; ++id) {
        yaml += fmt::format(R"(
      {0}:
        ScrollDataItem: {{m_ItemId: {0}, m_ToBeDisplayed: ./Card}}
        children:
          Card:
            BoxCollider: {{size: 150, enabled: false}}
            TavixSprite: {{atlas: Interface, sprite: CounterPill}}
            children: {{Lens: {{Camera: {{}}}}}})",
                            id);
    }
    const auto list = Make<BossLeaderboardScrollItemController>(yaml);
    Step(2);
    int drawn = 0;
    for (const auto& container : list->ItemContainers()) {
        const Bounds bounds = container->GetBounds();
        const bool overlaps = bounds.center.y - bounds.extents.y < 300 && bounds.center.y + bounds.extents.y > -300;
        drawn += overlaps;
        for (const auto& renderer : container->GetComponentsInChildren<Renderer>())
            EXPECT_EQ(renderer->IsEnabled(), overlaps) << bounds.center.y;
        for (const auto& camera : container->GetComponentsInChildren<Camera>())
            EXPECT_EQ(camera->IsEnabled(), overlaps) << bounds.center.y;
    }
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, list->ContainerCount());
}

}  // namespace
