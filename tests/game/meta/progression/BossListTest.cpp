/*
 * Builds pieces of the boss list from YAML and checks what they do over engine frames: which
 * entries of the scrolling list are drawn, when the backdrop's prisms come back, and where the
 * opening slides end. Each test makes its own objects, drives them by direct calls and by letting
 * frames or seconds pass, then reads positions and enabled flags. The order of calls and waits
 * matters, as several checks look at the state before any further frame has run.
 */
#include "core/touch/TouchManager.h"
#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/meta/progression/bosslist/BossLeaderboardScrolling.h"
#include "game/meta/progression/bosslist/BossLeaderboardSequencer.h"
#include "game/meta/progression/bosslist/ScrollingPrismController.h"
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
    // Eight items for six containers, so there are more entries than containers to show them.
    for (char id = 'a'; id <= 'h'; ++id) {
        // Doubled braces come out of fmt as single ones, and {0} is the item's letter. The camera
        // sits on a child of the card, so the check below also covers cameras deeper in an entry.
        yaml += fmt::format(R"(
      {0}:
        ScrollDataItem: {{m_ItemId: {0}, m_ToBeDisplayed: ./Card}}
        children:
          Card:
            BoxCollider: {{size: 150, enabled: false}}
            TavixSprite: {{m_AtlasData: Interface, m_CurrentSprite: CounterPill}}
            children: {{Lens: {{Camera: {{}}}}}})",
                            id);
    }
    const auto list = Make<BossLeaderboardScrollItemController>(yaml);
    Step(2);
    int drawn = 0;
    for (const auto& container : list->ItemContainers()) {
        const Bounds bounds = container->GetBounds();
        // The strip runs from 300 down to -300, and touching its edge doesn't count. Bounds 150
        // high centred at 370 reach down to 295 and overlap; centred at 380 they end at 305 and
        // don't.
        const bool overlaps = bounds.center.y - bounds.extents.y < 300 && bounds.center.y + bounds.extents.y > -300;
        drawn += overlaps;
        for (const auto& renderer : container->GetComponentsInChildren<Renderer>())
            EXPECT_EQ(renderer->IsEnabled(), overlaps) << bounds.center.y;
        for (const auto& camera : container->GetComponentsInChildren<Camera>())
            EXPECT_EQ(camera->IsEnabled(), overlaps) << bounds.center.y;
    }
    // At least one entry must be drawn and at least one hidden, or the loop could pass with a
    // single case seen.
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, list->ContainerCount());
}

// The scene's controls may send the prisms away and bring them back.
TEST_F(BossList, PrismsSentAwayAreNotRespawnedUntilTheBackdropRestarts) {
    using TavixStudios::Velkar::BossLeaderboard::ScrollingPrismController;
    const auto backdrop = Make<ScrollingPrismController>(R"(
ScrollingPrismController: {m_ScrollSpeed: [0, 70], m_Prisms: [./A, ./B]}
children:
  A: {extends: Prefabs/BossList/Prism}
  B: {extends: Prefabs/BossList/Prism}
)");
    Step();
    const auto prism = backdrop->GetTransform()->Find("A")->GetGameObject()->GetComponent<ScrollingPrism>();
    const Ref<Camera> gui = CameraManager::Instance()->GUICamera();
    // An orthographic size is half the view's height, so this is one full view height below the
    // origin: a size of 500 gives -1000. Without a GUI camera the expected height is 0.
    const float respawnHeight = gui ? -2.0f * gui->OrthographicSize() : 0.0f;

    backdrop->Clear();
    RunFor(0.3f);
    prism->GetTransform()->SetLocalPosition({0, 5000, 0});
    // The event is raised by hand, as the prism is moved without waiting for a camera to lose
    // sight of it.
    prism->BecameInvisible(prism);
    EXPECT_EQ(prism->GetTransform()->LocalPosition().y, 5000) << "sent away for good";

    backdrop->Restart();
    // No frame passes after Restart, so the call itself has to move the prism.
    EXPECT_EQ(prism->GetTransform()->LocalPosition().y, respawnHeight) << "back below the screen";
    RunFor(0.6f);
    prism->GetTransform()->SetLocalPosition({0, 5000, 0});
    prism->BecameInvisible(prism);
    EXPECT_LT(prism->GetTransform()->LocalPosition().y, 5000) << "respawned once it leaves the view";
}

// The list and the top panel slide in by the sequencer's own timelines, the list staying where its slide ends.
TEST_F(BossList, TheSequencerSlidesTheListAndTheTopPanelInAndTheListStaysWhereItsSlideEnds) {
    using TavixStudios::Velkar::BossLeaderboard::BossLeaderboardSequencer;
    // The panel's intro is keyed here, from y 900 at 0 s to 500 at 0.2 s, which sets the numbers
    // checked below; the list's slide comes from the extended scene.
    const auto scene = Make(R"(
extends: Scenes/Progression/BossList
children:
  BossList:
    BossLeaderboardSequencer: {m_TopPanelDirector: ./Top, m_TopPanelIntro: {position.y: {0: 900, 0.2: 500}}}
    children:
      Top: {TimelineDirector: {}}
)");
    const auto list = scene->GetTransform()->Find("BossList/List");
    const auto top = scene->GetTransform()->Find("BossList/Top");
    scene->GetComponentInChildren<BossLeaderboardSequencer>()->Initialize();
    Step();
    // One frame in, both are still on their way; the full second that follows outlasts the panel's
    // 0.2 s.
    EXPECT_GT(list->LocalPosition().x, 0);
    EXPECT_GT(top->LocalPosition().y, 500);
    RunFor(1);
    EXPECT_EQ(list->LocalPosition().x, 0);
    EXPECT_EQ(top->LocalPosition().y, 500);
    EXPECT_EQ(list->GetGameObject()->GetComponent<Engine::TimelineDirector>()->WrapMode(),
              Engine::DirectorWrapMode::Hold);
}

}  // namespace
