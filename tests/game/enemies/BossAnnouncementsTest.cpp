#include "core/events/GameEventDispatcher.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Strings.h"
#include "engine/text/TextMesh.h"
#include "game/enemies/announcements/BossIntroSequenceHeli.h"
#include "game/enemies/announcements/GravokDialoguePanel.h"
#include "game/enemies/announcements/InGameInfoPanel.h"
#include "game/enemies/common/DeathSequencer.h"
#include "game/enemies/common/RammerWarning.h"
#include "game/foundation/loop/ExecutionOrderParent.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/meta/navigation/PersistentObjectManager.h"
#include "game/run/pause/PauseController.h"
#include "game/run/score/ScoreEvent.h"
#include "media/audio/AudioManager.h"
#include "platform/localization/service/LocalizationService.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/effects/particles/SelfCleaningParticleSystem.h"
#include "support/EngineTest.h"

using TavixStudios::Velkar::Common::SelfCleaningParticleSystem;

namespace {

using TavixStudios::Velkar::Enemy::DeathSequencer;
using TavixStudios::Velkar::GameEvents::GameEventDispatcher;
using TavixStudios::Velkar::GameScene::RammerWarning;
using enum InGameInfoPanel::eAnimationStates;

/// A run cut down to the services that a death sequence asks for, and one with a single explosion point.
constexpr const char* kDeathRun = R"(
InGameServiceLocator: {m_Services: [./Pools:RoadObjectPool, ./Modes:GameModeController, ./Pause:PauseController]}
children:
  Pools: {extends: Prefabs/Run/Pools}
  Modes: {GameModeController: {m_Context: ./Context}, children: {Context: {GameModeContext: {}}}}
  Pause: {PauseController: {}}
)";
/// A run of which the villain's lines see only the pause.
constexpr const char* kPauseOnly = R"(
InGameServiceLocator: {m_Services: [./Pause:PauseController]}
children: {Pause: {PauseController: {}}}
)";
constexpr const char* kSingleBlast = R"(
DeathSequencer: {m_ExplosionLocations: ./Points}
children:
  Points: {children: {Core: {}}}
)";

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

// The panel is hidden before the end is reported, so that a line begun by the report shows.
TEST_F(BossAnnouncementsTest, ABannerBegunAsAnotherEndsIsShown) {
    const auto banner = MakeBanner();
    int first = 0;
    int second = 0;
    const auto next = [&] {
        ++first;
        banner->BeginSequence("Pelta", "BOSS_DEFEATED_TEXT", Count(second), false, true);
    };
    banner->BeginSequence("Pelta", "BOSS_INCOMING_TEXT", {this, next}, false, false);
    ASSERT_TRUE(RunUntil([&] { return first == 1; }));
    EXPECT_TRUE(banner->GetGameObject()->IsActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return second == 1; }));
    EXPECT_FALSE(banner->GetGameObject()->IsActiveSelf());
}

// As in the pause menu and the boss list, and not by the name that its voice line is looked up by.
TEST_F(BossAnnouncementsTest, ABannerNamesTheBossInThePlayersLanguage) {
    using namespace Tavix::Localization::Services;
    Tavix::Core::CoreServices::Set<ILocalizationService>(
        std::make_shared<LocalizationService>(std::vector<Tavix::Localization::Assets::LocalizedFont>{}));
    const auto banner = MakeBanner();
    const auto text = banner->GetTransform()->Find("Slide/Text")->GetComponent<Engine::TextMesh>();
    for (const auto& [locale, bossName, shown] :
         {std::tuple{"zh", "Whirrel", "旋旋来了！"}, std::tuple{"ru", "Whirrel", "УИРРЕЛ БЛИЗКО!"},
          std::tuple{"en", "Whirrel", "WHIRREL INCOMING!"}, std::tuple{"en", "Nobody", "NOBODY INCOMING!"}}) {
        ILocalizationService::Find()->SetLocale(*Tavix::Localization::Locales::Locale::Parse(locale));
        banner->BeginSequence(bossName, "BOSS_INCOMING_TEXT", nullptr, false, false);
        EXPECT_EQ(Engine::Strings::Replace(text->Text(), "\n", " "), shown) << locale;  // as wrapped to its box
        RunFor(4.0f);
    }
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

// Without a timeline a banner ends as it begins, and that end counts as any other: its finish is recorded and the
// one-shot end callback is called.
TEST_F(BossAnnouncementsTest, ABannerWithoutATimelineEndsAtOnceAndIsRemembered) {
    const auto banner = Make<InGameInfoPanel>(R"(
extends: Prefabs/Run/BossBanner
children: {Top/Banner: {InGameInfoPanel: {m_Sequence: ~}}}
)");
    int ends = 0;
    int done = 0;
    for (const auto& [begin, state] :
         {std::pair<std::function<void()>, InGameInfoPanel::eAnimationStates>{
              [&] { banner->BeginSequence("Pelta", "BOSS_INCOMING_TEXT", Count(done), false, false); }, BOSS_INCOMING},
          {[&] { banner->BeginBaseIncomingSequence(); }, BASE_DETECTED}}) {
        banner->m_OnSequenceEnd.Add(Count(ends));
        begin();
        EXPECT_EQ(banner->CurrentState(), NONE);
        EXPECT_TRUE(banner->HasActionFiredRecently(state, 0.0f));
        EXPECT_FALSE(banner->GetGameObject()->IsActiveSelf());
    }
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ends, 2);
}

// A boss banner begun while a destroyed base waits for its banner does not cancel it: the base's banner comes when due,
// and ends the boss banner as any banner that interrupts another does.
TEST_F(BossAnnouncementsTest, ABossBannerLeavesTheBaseBannerThatWaitsToCome) {
    const auto banner = MakeBanner();
    int bossEnds = 0;
    GameEventDispatcher::DispatchEvent(ScoreEvent(eScoreType::BASE_DESTROY, 1.0f));
    RunFor(1.0f);
    banner->BeginSequence("Pelta", "BOSS_INCOMING_TEXT", Count(bossEnds), false, false);
    RunFor(1.5f);
    EXPECT_EQ(bossEnds, 1);
    EXPECT_EQ(banner->CurrentState(), BASE_DESTROYED);
    RunFor(3.0f);
    EXPECT_TRUE(banner->HasActionFiredRecently(BASE_DESTROYED, 5.0f));
}

TEST_F(BossAnnouncementsTest, ARotorBannerSpinsItsRotorOnlyWhileItShows) {
    const auto run = Make(R"(
InGameServiceLocator: {m_Services: [./Physics:PhysicsUpdateController]}
ExecutionOrderParent: {m_Behaviors: [./Physics:PhysicsUpdateController]}
children:
  Physics: {PhysicsUpdateController: {}}
  Phases:
    ExecutionOrderController#1: {m_FunctionType: AWAKE}
    ExecutionOrderController#2: {m_FunctionType: START}
    ExecutionOrderController#3: {m_FunctionType: UPDATE}
    ExecutionOrderController#4: {m_FunctionType: LATE_UPDATE}
    ExecutionOrderController#5: {m_FunctionType: FIXED_UPDATE}
    ExecutionOrderController#6: {m_FunctionType: LATE_FIXED_UPDATE}
  Banner:
    TimelineDirector: {}
    BossIntroSequenceHeli:
      m_Timeline: .
      m_Sequence: {"Rotor:scale": {0: 1, 3: 1}}
      m_Text: ./Text
      m_RobotSprite: ./Portrait
      m_ElecticityController: ./Bolt
      m_BaseIncomingLocalizedKey: BASE_DETECTED_TEXT
      m_BaseDestroyedLocalizedKey: BASE_DESTROYED_TEXT
      m_Rotor: ./Rotor
    children:
      Text: {extends: Prefabs/Interface/Label, with: {size: 50, width: 490}}
      Portrait: {MeshRenderer: {mesh: Meshes/Quad, material: Materials/Run/IconSheet}}
      Bolt: {extends: Prefabs/Effects/EdgeBolt, with: {x: 350, y: 78}}
      Rotor: {}
)");
    const auto banner = run->GetComponentInChildren<BossIntroSequenceHeli>(Engine::Search::IncludeInactive);
    const auto rotor = banner->GetTransform()->Find("Rotor");
    const auto turned = [&] { return Engine::Mathf::DeltaAngle(0.0f, rotor->LocalAngle()); };
    ExecutionOrderParent::SetIsGameSceneRunning(true);
    Step(10);
    EXPECT_EQ(turned(), 0.0f);

    banner->BeginSequence("Whirrel", "BOSS_INCOMING_TEXT", nullptr, false, false);
    Step(10);
    EXPECT_NEAR(std::abs(turned()), 180.0f, 0.1f);
    Step(10);
    EXPECT_NEAR(turned(), 0.0f, 0.1f);
}

TEST_F(BossAnnouncementsTest, AMenuTauntWaitsForATapThatComesAfterItsHold) {
    const auto panel = PersistentObjectManager::Instance()->GravokDialoguePanel();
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

// A line begun while another waits for its delay replaces it, and the run can pause again once it is over. A line
// in a run has no skip button.
TEST_F(BossAnnouncementsTest, ATauntBegunWhileAnotherWaitsReplacesIt) {
    AllowError("needs the field");
    const auto pause = Make(kPauseOnly)->GetComponentInChildren<PauseController>();
    const auto panel = PersistentObjectManager::Instance()->GravokDialoguePanel();
    int calls = 0;
    panel->PlayGravokInGameTaunt("GRAVOK_TAUNT_PELTA", 1.5f);
    panel->OnSequenceCompleted().Add(Count(calls));
    panel->PlayGravokInGameTaunt("GRAVOK_TAUNT_PELTA");
    EXPECT_FALSE(pause->CanPause());
    EXPECT_FALSE(panel->GetTransform()->Find("Skip")->GetGameObject()->IsActiveSelf())
        << "it would take the run's taps";
    RunFor(4.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(pause->CanPause());
    EXPECT_FALSE(panel->GetGameObject()->IsActiveSelf());
    RunFor(3.0f);
    EXPECT_FALSE(panel->GetGameObject()->IsActiveSelf());
}

// A caller may begin the next line as the last one ends: that line is shown, and holds the pause back.
TEST_F(BossAnnouncementsTest, ATauntBegunAsTheLastOneEndsIsShown) {
    AllowError("needs the field");
    const auto pause = Make(kPauseOnly)->GetComponentInChildren<PauseController>();
    const auto panel = PersistentObjectManager::Instance()->GravokDialoguePanel();
    panel->OnSequenceCompleted().Add({this, [panel] { panel->PlayGravokInGameTaunt("GRAVOK_TAUNT_PELTA"); }});
    panel->PlayGravokInGameTaunt("GRAVOK_TAUNT_PELTA");
    RunFor(4.5f);
    EXPECT_TRUE(panel->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(pause->CanPause());
    RunFor(4.5f);
    EXPECT_FALSE(panel->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(pause->CanPause());
}

// The announcer speaks as the villain's line begins; after the villain's name, the other call follows as soon as the
// name has been said.
TEST_F(BossAnnouncementsTest, AVillainsLineIsVoicedAsItBegins) {
    using namespace Tavix::Localization::Services;
    using enum GravokDialoguePanel::eSFXSequenceType;
    AllowError("needs the field");
    Tavix::Core::CoreServices::Set<ILocalizationService>(
        std::make_shared<LocalizationService>(std::vector<Tavix::Localization::Assets::LocalizedFont>{}));
    Make(kPauseOnly);
    const auto panel = PersistentObjectManager::Instance()->GravokDialoguePanel();
    std::vector<std::string> calls;
    Engine::Audio::ClipStarted().Add(this, [&calls](Engine::Ref<Engine::AudioClip> clip) {
        if (clip->Name().starts_with("ZUMO_VOC_")) calls.push_back(clip->Name());
    });

    panel->PlayGravokInGameTaunt("GRAVOK_TAUNT_PELTA", 0.0f, SINGLE, "ZUMO_VOC_Incoming");
    EXPECT_THAT(calls, testing::ElementsAre("ZUMO_VOC_Incoming"));
    RunFor(4.5f);

    calls.clear();
    const auto name = AudioManager::FindSFX("ZUMO_VOC_Gravok");
    ASSERT_TRUE(name);
    panel->PlayGravokInGameTaunt("GRAVOK_TAUNT_PELTA", 0.0f, BOSS_PLUS_SFX, "ZUMO_VOC_Incoming");
    EXPECT_THAT(calls, testing::ElementsAre("ZUMO_VOC_Gravok"));
    RunFor(name->Length() - 0.05f);
    EXPECT_EQ(calls.size(), 1u);
    RunFor(0.1f);
    EXPECT_THAT(calls, testing::ElementsAre("ZUMO_VOC_Gravok", "ZUMO_VOC_Incoming"));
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

// A warning given no time flashes its links back to back at their own pace, and still ends.
TEST_F(BossAnnouncementsTest, AWarningGivenNoTimeStillEnds) {
    const auto warning = Make<RammerWarning>("extends: Prefabs/Enemies/Warning/Stripe");
    int calls = 0;
    warning->m_OnAnimationDone = {this, [&calls](const std::string&) { ++calls; }};
    warning->SetAnimationDuration(0.0f);
    warning->Trigger();
    RunFor(1.0f);
    EXPECT_EQ(calls, 1);
}

// Its users listen once it has begun, so a sequence of a single explosion must still end after that.
TEST_F(BossAnnouncementsTest, ADeathOfASingleExplosionEndsAfterItHasBegun) {
    AllowError("needs the field");
    [[maybe_unused]] const auto run = Make(kDeathRun);
    const auto sequence = Make<DeathSequencer>(kSingleBlast);
    sequence->Play();
    int calls = 0;
    sequence->m_OnSequenceDone.Add(Count(calls));
    RunFor(0.5f);
    EXPECT_EQ(calls, 1);
}

// The smoke of a blast runs on by itself, and goes back to its pool once the camera has left it behind.
TEST_F(BossAnnouncementsTest, TheSmokeOfADeathGoesBackToItsPool) {
    AllowError("needs the field");
    static Engine::Ref<Engine::Transform> mover;
    mover = Make("{}")->GetTransform();
    SelfCleaningParticleSystem::SetCameraMoverFinder([] { return mover; });
    const auto run = Make(kDeathRun);
    const auto pools = run->GetComponentInChildren<RoadObjectPool>();
    pools->Init();
    pools->CreateParticleSystemPool(
        DeathSequencer::SMOKE_TRAIL_PARTICLE_KEY,
        Engine::Resources::Load<Engine::GameObject>(DeathSequencer::SMOKE_TRAIL_PARTICLE_KEY), 1);
    const auto sequence = Make<DeathSequencer>(kSingleBlast);
    sequence->Play();
    const auto point = sequence->GetTransform()->Find("Points")->Find("Core");
    ASSERT_EQ(point->ChildCount(), 1u);

    mover->SetPosition({0.0f, 2.0f * CameraManager::Instance()->MainCamera()->OrthographicSize() + 10.0f, 0.0f});
    RunFor(0.5f);
    EXPECT_EQ(point->ChildCount(), 0u);
}

}  // namespace
