#include "core/events/GameEventDispatcher.h"
#include "game/enemies/announcements/GravokDialoguePanel.h"
#include "game/enemies/announcements/InGameInfoPanel.h"
#include "game/enemies/common/RammerWarning.h"
#include "game/run/score/ScoreEvent.h"
#include "support/EngineTest.h"
#include "ui/flow/navigation/PersistentObjectManager.h"

namespace {

using TavixStudios::Velkar::GameEvents::GameEventDispatcher;
using TavixStudios::Velkar::GameScene::RammerWarning;
using enum InGameInfoPanel::eAnimationStates;

class BossAnnouncementsTest : public EngineTest, public Engine::Tracked {
protected:
    /// A banner lasts 2.8 seconds, and a boss's is held for one more.
    Engine::Ref<InGameInfoPanel> MakeBanner() { return Make<InGameInfoPanel>("extends: Prefabs/Run/BossBanner"); }
    Engine::Action<> Count(int& calls) {
        return {this, [&calls] { ++calls; }};
    }
};

TEST_F(BossAnnouncementsTest, ABannerThatInterruptsAnotherPlaysInFull) {
    const auto banner = MakeBanner();
    int first = 0;
    int second = 0;
    banner->BeginSequence("Pelta", "BOSS_INCOMING_TEXT", Count(first), false, false);
    RunFor(3.0f);
    banner->BeginSequence("Pelta", "BOSS_DEFEATED_TEXT", Count(second), false, true);
    RunFor(3.5f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(banner->CurrentState(), BOSS_INCOMING);
    RunFor(0.5f);
    EXPECT_EQ(first + second, 2);
    EXPECT_FALSE(banner->GetGameObject()->IsActiveSelf());
}

TEST_F(BossAnnouncementsTest, ADestroyedBaseIsRememberedFromTheEndOfItsBanner) {
    const auto banner = MakeBanner();
    int ends = 0;
    banner->m_OnSequenceEnd.Add(Count(ends));
    banner->BeginIntroductionSequence("Pelta", "Goal", nullptr, 0.0f);
    RunFor(5.0f);
    GameEventDispatcher::DispatchEvent(ScoreEvent(eScoreType::BASE_DESTROY, 1.0f));
    RunFor(4.5f);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(banner->HasActionFiredRecently(BASE_DESTROYED, 5.0f));
    RunFor(0.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(banner->HasActionFiredRecently(BASE_DESTROYED, 5.0f));
    RunFor(5.0f);
    EXPECT_FALSE(banner->HasActionFiredRecently(BASE_DESTROYED, 5.0f));
}

TEST_F(BossAnnouncementsTest, AMenuTauntWaitsForATapThatComesAfterItsHold) {
    const auto panel = PersistentObjectManager::Instance()->GetGravokDialoguePanel();
    int calls = 0;
    panel->OnSequenceCompleted().Add(Count(calls));
    panel->PlayMenuTaunt("GRAVOK_TAUNT_PELTA");
    RunFor(1.0f);
    panel->UnPauseTimeline();
    RunFor(10.0f);
    EXPECT_EQ(calls, 0);
    panel->UnPauseTimeline();
    RunFor(2.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(BossAnnouncementsTest, AWarningLastsAsLongAsItIsToldTo) {
    const auto warning = Make<RammerWarning>("extends: Prefabs/Enemies/Warning/Stripe");
    int calls = 0;
    warning->m_OnAnimationDone = {this, [&calls](const std::string&) { ++calls; }};
    warning->SetAnimationDuration(1.5f);
    warning->Trigger();
    RunFor(1.4f);
    EXPECT_EQ(calls, 0);
    RunFor(0.3f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
