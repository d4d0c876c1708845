/*
 * Puts missions, the tutorial and the cards and banners that show them through a running test
 * engine. Most tests write a mission key to the save, let the mission manager read it on first
 * use, move the mission on with events or by setting its progress, and then check the manager, the
 * save or the screen. The managers are singletons that pick up saved and configured values when
 * they are first asked for, so a test has to prepare those values before its first call. Relaunch
 * is how a test shows that something survives in the save, and the tutorial manager is fetched
 * again after it.
 */
#include <fstream>

#include "ProgressionTest.h"
#include "core/random/Root.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/meta/progression/missions/model/MissionEvent.h"
#include "game/meta/progression/missions/model/MissionPickALane.h"
#include "game/meta/progression/missions/model/Notification.h"
#include "game/meta/progression/missions/screen/MissionPanel.h"
#include "game/meta/progression/missions/screen/NotificationPanel.h"
#include "game/meta/progression/missions/slots/MissionDataManager.h"
#include "game/meta/progression/missions/slots/MissionsConfiguration.h"
#include "game/meta/progression/profile/PlayerProfile.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/meta/progression/tutorial/menus/MissionsViewFtuxHandler.h"
#include "platform/localization/Localization.h"
#include "platform/localization/service/LocalizationService.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"
#include "services/abtest/ABTest.h"
#include "services/advertising/AdvertisementTestService.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "services/dataserver/DataServerClient.h"
#include "support/LocalServices.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;
using namespace TavixStudios::Velkar;

namespace {

class Missions : public ProgressionTest {
protected:
    // The default suits the tests of missions themselves, which need a player who is past the
    // tutorial. Tutorial passes false to start from the other end.
    explicit Missions(bool pastTheTutorial = true) : ProgressionTest(pastTheTutorial) {}

    // Asks for the instance on each call instead of keeping one, so a test can go on using it
    // after Relaunch. The first call in a test is also the moment the saved slots are read.
    static MissionDataManager& Manager() { return *MissionDataManager::Instance(); }

    /// Before the manager's first use.
    static void PutInFirstSlot(const char* key) { SaveManager::Instance()->Save("CURRENT_MISSION0_KEY", key); }
    // Dereferences slot 0 without a check, so the slot must hold a mission. Where it may be empty,
    // the tests look at Missions()[0] itself first.
    static BaseMission& First() { return *Manager().Missions()[0]; }
};

TEST_F(Missions, CountAcrossLaunchesPayOnceAndRefillAfterTheCooldown) {
    PutInFirstSlot("MissionRoadTrip");
    Manager().RefreshMissions();
    // One event goes out before the relaunch and none between it and the check, so the progress of
    // 1 seen afterwards must have come from the save.
    MissionEvent::ForMission("MissionRoadTrip").Dispatch();
    Relaunch();
    EXPECT_EQ(First().CurrentProgress(), 1);
    for (int run = 0; run < 3; ++run) MissionEvent::ForMission("MissionRoadTrip").Dispatch();
    ASSERT_TRUE(First().IsCompleted());

    // Taken before the mission is collected, because collecting empties the slot and First() would
    // then have nothing to refer to.
    const int expected = PlayerFunds::GetAmount<SoftCurrency>() + First().Reward();
    Manager().CompleteMission(0);
    // The repeated call finds the slot already collected. The balance must have grown by one
    // reward, not two.
    Manager().CompleteMission(0);
    EXPECT_EQ(PlayerFunds::GetAmount<SoftCurrency>(), expected);
    EXPECT_EQ(Manager().ShortestTimerIndex(), Manager().TimerIndex(0));

    // With fetching off, an hour passes and the slot still stays empty although its wait is long
    // over. Switching fetching on again is enough to fill it within two seconds.
    Manager().SetCanFetchNewMissions(false);
    PassMinutes(60);
    RunFor(2);
    EXPECT_FALSE(Manager().Missions()[0]) << "never during a run";
    Manager().SetCanFetchNewMissions(true);
    RunFor(2);
    ASSERT_TRUE(Manager().Missions()[0]);
    EXPECT_NE(First().ConfigData().Key, "MissionRoadTrip");
    // An index of -1 means that no slot is waiting.
    EXPECT_EQ(Manager().ShortestTimerIndex(), -1);

    // Keeps the pointer itself, so that the check after the skip compares identity: an equal but
    // newly made mission would fail it.
    const auto placed = Manager().Missions()[0];
    Manager().SkipTimer(0);
    EXPECT_EQ(Manager().Missions()[0], placed) << "a skip that comes too late changes nothing";
    // With no timer running the shortest index is -1, and a late skip that used it would leave
    // entries named TIMER-1 in the save. Getting back the defaults "none" and 99 shows that
    // nothing was written there.
    EXPECT_EQ(SaveManager::Instance()->Load("TIMER-1_COMPLETEDTIMESTAMP", "none"), "none");
    EXPECT_EQ(SaveManager::Instance()->Load("TIMER-1_MISSIONINDEX", 99), 99);
}

TEST_F(Missions, ALaneMissionKeepsTheBestRunAndIsMetByBeatingItsGoal) {
    PutInFirstSlot("MissionPickALane");
    // Fixes the lane before First() builds the mission below, so the test knows which of the two
    // times in the event counts.
    SaveManager::Instance()->Save("MissionPickALane_CurrentLane", "RIGHT");
    const int goal = First().NumericalObjectives();
    // The saved lane is RIGHT, so the 7 seconds on the left are ignored although they exceed 4.9.
    // The 4.9 seconds count as 4 whole ones, the later run of 2.0 does not lower that best, and
    // 500 seconds stop at the goal.
    for (const auto& [seconds, progress] : {std::pair{4.9f, 4}, {2.0f, 4}, {500.0f, goal}}) {
        using enum MissionPickALane::eLane;
        MissionEvent({{MissionEvent::MISSION_KEY, "MissionPickALane"}})
            .With(MissionPickALane::CURRENT_TIME_SPENT_IN_LANES_KEY,
                  MissionPickALane::LaneTimes{{LEFT, 7}, {RIGHT, seconds}})
            .Dispatch();
        EXPECT_EQ(First().CurrentProgress(), progress);
    }
}

TEST_F(Missions, ADamagedSavedLaneIsReportedAndDrawnAgain) {
    SaveManager::Instance()->Save("MissionPickALane_CurrentLane", "ROOF");
    // Announced before the first use of the manager below, since the bad lane is met while the
    // saved mission is being built.
    ExpectError("\"ROOF\"");
    PutInFirstSlot("MissionPickALane");
    EXPECT_EQ(First().ConfigData().Key, "MissionPickALane");
    // The newly drawn lane has replaced ROOF in the save, so the entry parses as a lane again and
    // the next load will not meet the same damage.
    EXPECT_TRUE(
        TryParseEnum<MissionPickALane::eLane>(SaveManager::Instance()->Load("MissionPickALane_CurrentLane", "")));
}

TEST_F(Missions, AValueThatBeatsTheGoalMeetsItWhereAnIncrementPastItIsRefused) {
    PutInFirstSlot("MissionMultiplier");
    const int goal = First().NumericalObjectives();
    // Keeps goal - 2 above zero, so that the second value below is a real multiplier that is
    // merely lower than the first.
    ASSERT_GT(goal, 2);
    // Reports the multiplier's new value outright, while the increment below reports an amount to
    // add. The mission treats the two differently once they go beyond the goal.
    const auto multiplier = [](int value) {
        return MissionEvent(
            {{MissionEvent::OBJECT_ID_KEY, "CURRENT_SCORE_MULTIPLIER"}, {MissionEvent::NEW_VALUE_KEY, value}});
    };
    const auto increment = [](int value) {
        return MissionEvent::ForObject("CURRENT_SCORE_MULTIPLIER").With(MissionEvent::ADDED_VALUE_KEY, value);
    };
    // With a goal of 5: a value of 4 gives 4, a later value of 3 leaves it at 4, an increment of 2
    // would make 6 and is refused, and a value of 8 meets the goal and is held at 5. The pairs are
    // copied out because the elements of an initializer list are const.
    for (auto [event, progress] : {std::pair{multiplier(goal - 1), goal - 1},
                                   {multiplier(goal - 2), goal - 1},
                                   {increment(2), goal - 1},
                                   {multiplier(goal + 3), goal}}) {
        event.Dispatch();
        EXPECT_EQ(First().CurrentProgress(), progress);
    }
    EXPECT_TRUE(First().IsCompleted());
    // The save holds the goal as well, not the higher value that was reported.
    EXPECT_EQ(SaveManager::Instance()->Load("MissionMultiplier_PROGRESS", 0), goal);
}

TEST_F(Missions, SlotsAlwaysFillWithDifferentFamilies) {
    PutInFirstSlot("MissionThatWasWithdrawn");
    // One deal could come out right by luck, so the slots are dealt again forty times.
    for (int round = 0; round < 40; ++round) {
        Manager().ResetCurrentMissions();
        std::set<std::string> families;
        // An empty slot adds an empty name and two missions of one type add a single name. Types
        // A, A and B would give a set of 2, so a size of 3 without the empty name means three
        // filled slots of different families.
        for (const auto& mission : Manager().Missions()) families.insert(mission ? mission->ConfigData().Type : "");
        ASSERT_EQ(families.size(), 3u);
        ASSERT_FALSE(families.contains("") || families.contains("Videos"));
    }
}

TEST_F(Missions, TheCatalogueNamesOnlyWhatExists) {
    const auto atlas = TavixSpriteAtlasData::Load("Missions");
    for (const MissionData& data : Manager().GetMissionData(false)) {
        // Puts the mission's key into any failure message, as one loop goes through the whole
        // catalogue.
        SCOPED_TRACE(data.Key);
        const auto mission = BaseMission::InstantiateMission(data, 0, 3, 5);
        EXPECT_GT(mission->Reward(), 0);
        for (const auto& key : {data.Title, data.DescriptionFormat, data.FillerKey})
            Tavix::Localization::ValidateKey(key);
        for (const std::string& layer : mission->IconLayers()) atlas->ExpectSprite(layer);
    }
}

TEST_F(Missions, AskForPowerUpsAndStatsByTheNamesOfTheirCardsInEveryLanguage) {
    const std::map<std::string, std::string> cardNames{
        {"DamagePickup", "NAME_BOOST_DAMAGE"}, {"TriShotPickup", "NAME_BOOST_TRISHOT"},
        {"MagnetPickup", "NAME_BOOST_MAGNET"}, {"LaserPickup", "NAME_BOOST_LASER"},
        {"ShieldPickup", "NAME_BOOST_SHIELD"}, {"HomingPickup", "NAME_BOOST_MISSILE"},
        {"BLASTER_UPGRADED", "STAT_BLASTER"},  {"HEALTH_UPGRADED", "STAT_ARMOUR"}};
    using namespace Tavix::Localization;
    // The test keeps its own pointer to the service it registers. Changing the locale through it
    // therefore changes the language that both the descriptions and GetText use.
    const auto service = std::make_shared<Services::LocalizationService>(std::vector<Assets::LocalizedFont>());
    Tavix::Core::CoreServices::Set<Services::ILocalizationService>(service);
    int checked = 0;
    for (const auto& locale : service->SupportedLocales()) {
        // Has to come before the description is made, because the description and the card's name
        // are compared in the same language.
        service->SetLocale(locale);
        for (const MissionData& data : Manager().GetMissionData(false)) {
            // A mission of one power-up or one stat; those of any upgrade name none.
            const auto card = data.ObjectIDs.size() == 1 ? cardNames.find(data.ObjectIDs[0]) : cardNames.end();
            if (card == cardNames.end()) continue;
            SCOPED_TRACE(data.Key + " " + locale.GetLanguage().GetTag());
            // A name of several words is kept on one line.
            std::string description = BaseMission::InstantiateMission(data, 0, 3, 5)->Description();
            // A no-break space takes two bytes in UTF-8, hence the length of 2 in the replacement.
            // Each pass removes one, so the loop ends when none are left, and the text can then be
            // compared with the card's name, which is written with ordinary spaces.
            for (std::size_t at; (at = description.find("\u00A0")) != std::string::npos;)
                description.replace(at, 2, " ");
            EXPECT_THAT(description, testing::HasSubstr(GetText(card->second)));
            ++checked;
        }
    }
    // Guards against a loop that skips everything and passes. The 8 cards in, say, 10 languages
    // call for at least 80 comparisons. It is a total, so it does not show that each card was met
    // in each language.
    EXPECT_GE(checked, static_cast<int>(cardNames.size() * service->SupportedLocales().size()));
}

TEST_F(Missions, CoinsComeFromTheNearestRowAtTheBossIndex) {
    Configs::MissionsConfigurationData data;
    // The amounts and currencies pair up by position: 120 and 139 are coins, which go through the
    // lookup, and 7 is hard currency, which is paid as it stands.
    data.RewardGroups = {{"Mixed", {120, 139, 7}, {SoftCurrency::Id, SoftCurrency::Id, HardCurrency::Id}}};
    data.CoinRewardLookup = {{{100, 200}}, {{140, 280}}};
    // 120 lies exactly 20 from both 100 and 140, and the earlier row wins the tie.
    EXPECT_EQ(data.GetReward("Mixed", 0, 0).amount, 100);
    // 139 is nearest to the row that starts with 140. Boss index 9 is past the end of that row, so
    // its last entry, 280, is used.
    EXPECT_EQ(data.GetReward("Mixed", 1, 9).amount, 280);
    // A reward index past the end falls back to the last reward in the group, the 7 in hard
    // currency, and the coin rows leave it alone.
    EXPECT_EQ(data.GetReward("Mixed", 9, 9).amount, 7);
}

/// A new player who has not yet launched the game.
class Tutorial : public Missions {
protected:
    Tutorial() : Missions(false) {}
};

TEST_F(Tutorial, WithoutStepsANewPlayerIsFundedOnceAndHasOnlyTheStepsBehindThem) {
    // Adds the configuration before asking for the manager, which reads it when it is created. The
    // second launch goes through the same steps, so the two differ only in what the save holds.
    const auto launch = [&] {
        AddText("Configs/FTUXConfig", R"({"StartingCharacter": "ZARVO", "StartingFuel": 7})");
        return FTUX::FTUXManager::Instance();
    };
    auto tutorial = launch();
    EXPECT_EQ(tutorial->CurrentPhase(), FTUX::eFTUXStateId::FIRST_LOOP_STATE);
    EXPECT_TRUE(tutorial->HasFinishedSpecialSegments());
    // No steps are listed in the configuration, so the step-by-step part counts as completed at
    // once while the loop phases still start from the first.
    EXPECT_EQ(tutorial->CurrentOnboardingState(), FTUX::eFTUXOnboardingStateId::COMPLETED);
    EXPECT_EQ(SaveManager::Instance()->Load("FTUX_PHASE_STATUS_KEY", ""),
              "FIRST_LOOP_STATE=False;SECOND_LOOP_STATE=False;THIRD_LOOP_STATE=False;FOURTH_LOOP_STATE=False;"
              "COMPLETED_STATE=False;");
    const int fuel = PlayerFunds::GetAmount<Fuel>();
    EXPECT_EQ(fuel, 7);

    Relaunch();
    tutorial = launch();
    EXPECT_TRUE(tutorial->IsFirstLoop());
    EXPECT_FALSE(tutorial->AreMissionsUnlocked());
    // The starting fuel of 7 is granted on the first launch only. A second grant would show here
    // as a larger balance.
    EXPECT_EQ(PlayerFunds::GetAmount<Fuel>(), fuel);
}

TEST_F(Tutorial, GameOversStillMoveOnWhenTheSavedPhasesAreDamaged) {
    using enum FTUX::eFTUXStateId;
    // The first case has no saved phases at all. The second breaks off after three finished
    // phases, and the missing entry for the fourth counts as unfinished, so play resumes there.
    for (const auto& [saved, phase] :
         {std::pair{"", FIRST_LOOP_STATE},
          {"FIRST_LOOP_STATE=True;SECOND_LOOP_STATE=True;THIRD_LOOP_STATE=True;", FOURTH_LOOP_STATE}}) {
        SaveManager::Instance()->SetFTUXFirstLaunch(false);
        SaveManager::Instance()->SetFTUXPhaseStatus(saved);
        // The manager has to be created anew to read the phases just written.
        Relaunch();
        auto tutorial = FTUX::FTUXManager::Instance();
        EXPECT_EQ(tutorial->CurrentPhase(), phase) << saved;
        tutorial->CompletedPhase(phase);
        Relaunch();
        tutorial = FTUX::FTUXManager::Instance();
        // Relies on the phases being declared in playing order, so that a later phase compares
        // greater.
        EXPECT_GT(tutorial->CurrentPhase(), phase) << saved;
        Relaunch();
    }
}

TEST_F(Tutorial, KeepsItsStepsPhasesAndMissionsAcrossLaunches) {
    using enum FTUX::eFTUXOnboardingStateId;
    // Relaunches first and adds the configuration afterwards, so the new manager finds it on
    // creation. What was completed in the previous launch can then come from the save alone.
    const auto launch = [&] {
        Relaunch();
        AddText("Configs/FTUXConfig", R"({"OnboardingStates": ["DODGING_CIVILIAN", "ROBOT_NAVIGATE", "RAMMERS"],
            "StartingCharacterStats": {"HEALTH": 1}, "OnboardingMissions": [{"Key": "MissionUpgradeBlaster",
            "RewardGroup": "Gems", "ObjectIDs": ["BLASTER_UPGRADED"], "NumericalObjectives": [1]}]})");
        return FTUX::FTUXManager::Instance();
    };
    auto tutorial = launch();
    EXPECT_TRUE(tutorial->IsFirstLoop());
    tutorial->CompleteOnboardingState(DODGING_CIVILIAN);
    tutorial->CompletedPhase(FTUX::eFTUXStateId::FIRST_LOOP_STATE);
    // Puts the onboarding mission into a slot before the next launch, which is why the tutorial
    // has none left to hand out further down.
    Manager().RefreshMissions();

    tutorial = launch();
    EXPECT_EQ(tutorial->CurrentPhase(), FTUX::eFTUXStateId::SECOND_LOOP_STATE);
    EXPECT_EQ(tutorial->CurrentOnboardingState(), ROBOT_NAVIGATE);
    EXPECT_EQ(tutorial->NextOnboardingState(), RAMMERS);
    tutorial->CompleteOnboardingState(ROBOT_NAVIGATE);
    EXPECT_EQ(tutorial->NextOnboardingState(), COMPLETED) << "the last step is current";
    tutorial->CompleteOnboardingState(RAMMERS);
    EXPECT_EQ(tutorial->NextOnboardingState(), DODGING_CIVILIAN) << "with none left, the first listed";
    EXPECT_TRUE(tutorial->MortarFTUXDone());
    EXPECT_FALSE(tutorial->HasOnboardingMissions()) << "it is in a slot already";

    // The configuration lists the key without the ending. The tutorial adds FTUX to the keys of
    // its own missions, so MissionUpgradeBlaster becomes MissionUpgradeBlasterFTUX.
    EXPECT_EQ(First().ConfigData().Key, "MissionUpgradeBlasterFTUX");
    EXPECT_TRUE(std::ranges::any_of(tutorial->GetRewardGroup(), [](const auto& group) { return group.Key == "Gems"; }));
    // The objective is 1, so a single event completes the mission. That is known before the reward
    // is collected, while HasCompletedFirstMission is checked after collecting.
    MissionEvent::ForObject("BLASTER_UPGRADED").Dispatch();
    EXPECT_TRUE(tutorial->BlasterUpgradeMissionCompleted());
    Manager().CompleteMission(0);
    EXPECT_TRUE(tutorial->HasCompletedFirstMission());
}

// With no onboarding mission left to point at, the missions screen's lesson has nothing to show: it would otherwise
// take every completed card for the one it looks for, and hide the buy buttons for good.
TEST_F(Tutorial, TheMissionsScreensLessonWithoutAMissionToPointAtHighlightsNothing) {
    AddText("Configs/FTUXConfig", R"({"StartingCharacter": "ZARVO"})");
    PutInFirstSlot("MissionRoadTrip");
    const auto screen = Make(R"(
children:
  Highlighter: {extends: Prefabs/Hints/Highlighter}
  Mission1: {extends: Prefabs/Missions/MissionCard, with: {slot: 0}}
  Lesson: {MissionsViewFtuxHandler: {m_MissionPanels: [../Mission1]}}
)");
    Step();
    // Gives the lesson a completed card to come across while the key it looks for is empty, which
    // is the case this test is about.
    First().SetCurrentProgress(First().NumericalObjectives());
    ASSERT_TRUE(First().IsCompleted());
    ASSERT_TRUE(FTUX::FTUXManager::Instance()->FirstFTUXMissionKey().empty());

    screen->GetTransform()->Find("Lesson")->GetGameObject()->GetComponent<MissionsViewFtuxHandler>()->CheckFTUXState();
    Step();
    // Looks at the whole chain of parents, so the blocker also counts as hidden when the
    // highlighter above it is switched off.
    EXPECT_FALSE(screen->GetTransform()->Find("Highlighter/Blocker")->GetGameObject()->IsActiveInHierarchy());
}

/// A data server that serves a tutorial document of its own, started before the game that asks it.
struct ServedTutorial {
    ServedTutorial() {
        // Runs after both members are built, so the folder exists and the services already point
        // at it. The temporary stream closes at the end of the statement, which leaves the
        // document complete on disk before the engine starts.
        std::ofstream(folder.Path() + "/FTUXConfig.json")
            << R"({"StartingFuel": 3, "OnboardingMissions": [{"Key": "MissionFirstRun"}, {"Key": "MissionNext"}]})";
    }
    // Must stay declared above services, which is built from this folder's path and is destroyed
    // before it.
    TemporaryFolder folder;
    LocalServices services{folder.Path()};
};

// The order of the bases matters. ServedTutorial is built first, so its addresses are ready when
// the engine asks for them, and it is destroyed last, so the server outlives the game that talks
// to it.
class ServedTutorialTest : protected ServedTutorial, public EngineTest {
protected:
    ServedTutorialTest()
        : EngineTest([this](Platform& platform) {
              platform.services = services.Addresses();
              platform.isOnline = true;
          }) {}
};

// The missions of the tutorial are told from the others by their mark, which they get at start-up; a document that the
// server sends afterwards brings them again, and they keep it.
TEST_F(ServedTutorialTest, TheTutorialsMissionsKeepTheirMarkWhenTheServerSendsItsDocument) {
    AddContent("Settings/DataServer", "{class: DataServerClientSettings, m_BrandName: Tavix, m_AppName: Velkar}");
    SaveManager::Instance()->Load();
    DataServerClient::RegisterAsConfigurationSource();
    const auto tutorial = FTUX::FTUXManager::Instance();
    // Checked before the client is initialized, so this mark is the one given at start-up and owes
    // nothing to the server.
    ASSERT_EQ(tutorial->FirstFTUXMissionKey(), "MissionFirstRunFTUX");
    DataServerClient::Instance()->Initialize(Resources::Load<DataServerClientSettings>("Settings/DataServer"),
                                             services.Addresses().dataServer, eDataServerCallbackMode::Single);
    Tavix::ABTest::ABTest::Initialize();
    const auto config = ConfigLoader::Instance()->GetFTUXConfig();
    ASSERT_TRUE(WaitUntil([&] { return config->DidReceiveServerResponse(); }));
    // The fuel of 3 comes from the served document and shows that it has really taken over.
    // Without this, the keys below could still be those from start-up.
    EXPECT_EQ(config->ActiveConfig.StartingFuel, 3);
    EXPECT_EQ(tutorial->FirstFTUXMissionKey(), "MissionFirstRunFTUX");
    EXPECT_EQ(tutorial->SecondMissionKey(), "MissionNextFTUX");
}

TEST_F(Missions, TheRunsBannerGivesWayToTheBosssBannerAndShowsAfterIt) {
    const auto root = Make(R"(
extends: Prefabs/Run/NotificationBanner
with: {boss: ../../Boss}
children:
  Boss: {active: false}
)");
    const auto boss = root->GetTransform()->Find("Boss")->GetGameObject();
    const auto panel = root->GetComponentInChildren<NotificationPanel>();
    const auto isShowing = [&] { return panel->IsShowing(); };
    panel->AddNotification(std::make_shared<Notification>("Gold Rush"));
    ASSERT_TRUE(RunUntil(isShowing, 0.1f));
    // Lets the banner stand for a moment, so that the boss cuts it short instead of preventing it.
    RunFor(0.3f);

    boss->SetActive(true);
    // The extra 0.05 seconds allow for the frame in which the banner finishes making way.
    EXPECT_TRUE(RunUntil([&] { return !panel->IsShowing(); }, NotificationPanel::MAKE_WAY_TIME + 0.05f));
    EXPECT_EQ(panel->GetTransform()->LocalPosition().x, 0);
    panel->AddNotification(std::make_shared<Notification>("Road Trip"));
    // A notification added while the boss is active is held back, not dropped: it is the second of
    // the two counted below.
    EXPECT_FALSE(RunUntil(isShowing, 3));

    boss->SetActive(false);
    int shown = 0;
    // Tries for three banners although two are expected, so that a surplus one would be counted as
    // well. The loop ends early when nothing appears within half a second.
    for (int banner = 0; banner < 3; ++banner) {
        if (!RunUntil(isShowing, 0.5f)) break;
        ++shown;
        EXPECT_TRUE(RunUntil([&] { return !panel->IsShowing(); }, 2));
    }
    EXPECT_EQ(shown, 2) << "the one cut short again, then the one that waited";
}

TEST_F(Missions, ACardHidesOnlyForAMissionThatIsNewToIt) {
    PutInFirstSlot("MissionRoadTrip");
    const auto card = Make("{extends: Prefabs/Missions/MissionCard, with: {slot: 0}}")->GetTransform()->Find("Card");
    RunFor(0.5f);
    // A vertical scale of 1 is the card lying open at rest. This is confirmed first, so that a
    // different scale later could only come from the timer report.
    ASSERT_EQ(card->LocalScale().y, 1.0f);
    // The manager reports a slot whose wait is over every second while it finds nothing new for it.
    Manager().OnMissionTimerDone(0);
    RunFor(0.3f);
    EXPECT_EQ(card->LocalScale().y, 1.0f);
}

// A mission may keep its count to itself; a card with a checkmark still shows its progress until it ticks.
TEST_F(Missions, ACardWithACheckmarkShowsTheProgressOfAMissionThatHidesItsCount) {
    struct Uncounted : BaseMission {
        using BaseMission::BaseMission;
        bool ShowNumericalCounter() const override { return false; }
    };
    PutInFirstSlot("MissionRoadTrip");
    const auto mission = std::make_shared<Uncounted>(*Manager().FindMissionData("MissionRoadTrip"), 0, 0, 0);
    // Missions() hands out a const reference, so the cast is needed to place a mission of the
    // test's own type. It goes in before the card is made, which then finds it on its first step.
    const_cast<MissionDataManager::Slots&>(Manager().Missions())[0] = mission;
    const auto card = Make<MissionPanel>("{extends: Prefabs/Missions/MissionCard, with: {slot: 0}}");
    Step();
    const auto count = card->GetTransform()->Find("Card/Mission/Count")->GetGameObject();
    ASSERT_EQ(card->GetMissionData(), mission);
    EXPECT_TRUE(count->IsActiveSelf());

    mission->SetCurrentProgress(mission->NumericalObjectives());
    // Setting the progress directly on the mission does not redraw the card, so the test asks for
    // that itself.
    card->Refresh();
    EXPECT_FALSE(count->IsActiveSelf());
}

// A slot emptied by a collection puts the last mission's icon away.
TEST_F(Missions, AnEmptiedSlotPutsItsIconAway) {
    PutInFirstSlot("MissionRoadTrip");
    const auto card = Make<MissionPanel>("{extends: Prefabs/Missions/MissionCard, with: {slot: 0}}");
    Step();
    const auto icon = card->GetTransform()->Find("Card/Mission/Icon");
    // Counts the layers by their own switch, whatever their parents do. Hiding just the icon above
    // them would not bring the count to 0.
    const auto shownLayers = [&] {
        return std::ranges::count_if(icon->Children(),
                                     [](const auto& layer) { return layer->GetGameObject()->IsActiveSelf(); });
    };
    // Without a layer showing at first, the count of 0 at the end would prove nothing.
    ASSERT_GT(shownLayers(), 0);
    const_cast<MissionDataManager::Slots&>(Manager().Missions())[0] = nullptr;
    card->Refresh();
    EXPECT_EQ(shownLayers(), 0);
}

using AdMissions = Tavix::Advertisements::Testing::AdvertisementTest;

// A mission that asks for advertisements is dealt to a player who skips them only while advertisements can come;
// otherwise it could never be done.
TEST_F(AdMissions, AreDealtOnlyWhileAdvertisementsCanCome) {
    PlayerInsights::PlayerProfile::Instance()->CurrentPlayerProfile.AdWatchStatus =
        PlayerInsights::eAdWatchStatus::SKIPPER;
    MissionData data;
    data.Key = "MissionMovieBuff";
    data.RewardGroup = "Gems";
    data.NumericalObjectives = {1};
    const auto mission = BaseMission::InstantiateMission(data, 0, 0, 0);
    // No advertisement service has been started yet, so a player who skips advertisements is not
    // given this mission.
    EXPECT_FALSE(mission->IsIncludedInMissionSelection());
    using namespace Tavix::Advertisements::Testing;
    StartWith(FrontDocument(), ServiceDocument(Placement("Missions")));
    EXPECT_TRUE(mission->IsIncludedInMissionSelection());
    // The country changes under the same mission object, which shows that the answer is worked out
    // on each call and not kept from the one before.
    country = "XX";
    EXPECT_FALSE(mission->IsIncludedInMissionSelection());
}

// Two slots waiting: only the wait that ends first is offered a skip, so many times a session; an earned skip counts
// the wait down in a second, then the slot has its mission and the card turns over.
TEST_F(AdMissions, OnlyTheFirstWaitToEndIsSkippedAndItsSkipCountsItDown) {
    // A fixed seed makes the missions drawn here the same on each run.
    SeededRandom::Root::Initialize(7);
    for (const char* key :
         {"MissionFirstRun", "MissionFirstReward", "MissionUpgradeBlaster", "MissionUpgradeArmour", "EvolveZarvo"})
        FTUX::FTUXManager::Instance()->CompleteMission(key);
    using namespace Tavix::Advertisements::Testing;
    StartWith(FrontDocument(), ServiceDocument(Placement("MISSION_TIMER_SKIP")));
    MissionDataManager& manager = *MissionDataManager::Instance();
    std::vector<Ref<MissionPanel>> cards;
    for (int slot = 0; slot < 3; ++slot) {
        cards.push_back(
            Make<MissionPanel>(fmt::format("{{extends: Prefabs/Missions/MissionCard, with: {{slot: {}}}}}", slot)));
    }
    Step();
    // Slot 1 is collected about a minute before slot 2, so its wait ends first and it is the one
    // to be offered the skip. Setting the progress to the objective beforehand makes each mission
    // ready to collect.
    for (const int slot : {1, 2}) {  // each collected, a minute apart
        auto& slots = const_cast<MissionDataManager::Slots&>(manager.Missions());
        slots[slot] = std::make_shared<BaseMission>(*manager.FindMissionData("MissionGoldRush"), slot, 0, 0);
        slots[slot]->SetCurrentProgress(slots[slot]->NumericalObjectives());
        manager.CompleteMission(slot, nullptr);
        Clock().Advance(60);
        RunFor(1);
    }
    const auto isOffered = [&](int slot) {
        return cards[slot]->GetTransform()->Find("Card/Waiting/Skip")->GetGameObject()->IsActiveInHierarchy();
    };
    const auto shownWait = [&] {
        return cards[1]
            ->GetTransform()
            ->Find("Card/Waiting/Time")
            ->GetGameObject()
            ->GetComponent<BoundedText>()
            ->CurrentText();
    };
    ASSERT_FALSE(manager.Missions()[1] || manager.Missions()[2]);
    EXPECT_TRUE(isOffered(1));
    EXPECT_FALSE(isOffered(2));

    // Two skips of 2 use up the session's allowance, 1 of 2 leaves one, and a limit of 0 means no
    // limit, so even 50 skips do not withdraw the offer.
    for (const auto& [skips, limit, offered] : {std::tuple{2, 2, false}, {1, 2, true}, {50, 0, true}}) {
        manager.Config()->Data.MaxMissionSkipsPerSession = limit;
        manager.SetMissionSkipsThisSession(skips);
        RunFor(1.1f);
        EXPECT_EQ(isOffered(1), offered) << skips << " of " << limit;
    }

    // Starts the count afresh, so that the 1 at the end comes from the skip below alone.
    manager.SetMissionSkipsThisSession(0);
    cards[1]->SkipTimer();
    // The wait is shortened once the advertisement reports success. The first pair of parentheses
    // fetches the callback and the second runs it, in place of a real advertisement.
    Tavix::Advertisements::AdvertisementHelper::OnAdSuccess()();
    // The text reads as minutes and seconds, so 00:40 gives 40. Text that cannot be read gives 0
    // and fails the next check.
    const int kept = TryParse<int>(shownWait().substr(3)).value_or(0);
    // Keeps the full and the halved value well apart, since the comparison below allows a
    // difference of 1.
    ASSERT_GT(kept, 10);
    RunFor(0.5f);
    // Halfway through the one-second countdown about half the seconds remain: 40 becomes 20, give
    // or take 1. The slot must still be empty at this point.
    EXPECT_NEAR(TryParse<int>(shownWait().substr(3)).value_or(-1), kept / 2, 1) << shownWait();
    EXPECT_FALSE(manager.Missions()[1]);
    // Brings the total to 1.05 seconds, just past the end of the countdown.
    RunFor(0.55f);
    EXPECT_EQ(shownWait(), "00:00");
    EXPECT_TRUE(manager.Missions()[1]);
    EXPECT_EQ(manager.MissionSkipsThisSession(), 1);
}

}  // namespace
