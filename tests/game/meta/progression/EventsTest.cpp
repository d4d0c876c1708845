#include <fstream>

#include <nlohmann/json.hpp>

#include "ProgressionTest.h"
#include "core/touch/TouchManager.h"
#include "core/web/TavixInternetReachability.h"
#include "engine/assets/Preferences.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "game/meta/economy/crates/FreeCrateRewardPopupView.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/progression/events/DeviceTimeValidator.h"
#include "game/meta/progression/events/EventManager.h"
#include "game/meta/progression/events/screen/EventButton.h"
#include "game/meta/progression/events/screen/EventsView.h"
#include "game/meta/progression/events/screen/TierVisual.h"
#include "game/meta/progression/missions/slots/MissionDataManager.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/run/capture/InGameRenderTexture.h"
#include "game/run/score/ScoreEvent.h"
#include "persistence/save/SaveManager.h"
#include "ui/flow/loading/LoadingScreen.h"
#include "ui/flow/navigation/NotificationHint.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;
using namespace TavixStudios::Velkar::WorldWideEvents;

namespace {

class WorldEvents : public ProgressionTest {
protected:
    static EventManager& Events() { return *EventManager::Instance(); }

    static void GoOnline() {
        EventManager::PrewarmInstance();
        TavixInternetReachability::Instance()->InternetIsReachableCallback("true");
    }

    static void PlayRun(int hits) {
        Events().OnEnterGameScene(nullptr);
        ScoreEvent hit(eScoreType::ENTITY_HIT, 1.0f);
        hit.ObjectID = "Prefabs/Props/" + Events().GetCurrentTargets().at(0) + ".prefab";
        for (int i = 0; i < hits; ++i) TavixStudios::Velkar::GameEvents::GameEventDispatcher::DispatchEvent(hit);
        Events().OnExitGameScene();
    }

    static std::vector<int> PendingTiers() {
        std::vector<CrateConfig::sRewardInfo> rewards;
        std::vector<CrateConfig::VisualType> visuals;
        std::vector<int> tiers;
        Events().GetPendingRewards(rewards, visuals, tiers);
        return tiers;
    }
};

TEST_F(WorldEvents, StartOnlineCountHitsAndPayEachTierOnce) {
    EXPECT_FALSE(Events().HasCurrentEvent());
    GoOnline();
    ASSERT_TRUE(Events().HasNewEvent());
    Events().OnNewEventRevealed();

    PlayRun(1);
    Relaunch();
    EXPECT_EQ(Events().CurrentScore(), 1) << "an event that has begun goes on offline";
    PlayRun(1000);
    EXPECT_EQ(PendingTiers(), std::vector{0}) << "one tier a run";
    Events().OnCratesAwarded();
    PlayRun(1000);

    PassMinutes(8 * 24 * 60);
    GoOnline();
    Events().RefreshCurrentEventState();
    Relaunch();
    ASSERT_TRUE(Events().HasPreviousEvent());
    EXPECT_EQ(PendingTiers(), std::vector{1});
    Events().OnCratesAwarded();
    Events().OnNewEventRevealed();
    EXPECT_TRUE(Events().HasCurrentEvent());
    EXPECT_EQ(Events().NumPendingRewards(), 0);
}

// The crate screen writes an event's crates and their receipt to the disk together: a game cut off right after it
// neither lacks the crates nor offers them again.
TEST_F(WorldEvents, TheCrateScreenWritesAnEventsCratesWithTheirReceipt) {
    GoOnline();
    Events().OnNewEventRevealed();
    PlayRun(1000);
    std::vector<CrateConfig::sRewardInfo> rewards;
    std::vector<CrateConfig::VisualType> visuals;
    std::vector<int> tiers;
    Events().GetPendingRewards(rewards, visuals, tiers);
    ASSERT_EQ(tiers, std::vector{0});
    SaveManager::Instance()->Save();
    const int coins = PlayerFunds::GetAmount<SoftCurrency>() + rewards[0].SoftCurrency + rewards[0].SoftCurrencyBonus;

    SceneManager::LoadSceneNow("Menus/CrateReward");
    const Ref<View> screen = FindObjectOfType<FreeCrateRewardPopupView>();
    screen->OnViewLoaded(
        {{"RewardInfo", rewards}, {"CrateVisual", visuals}, {"CrateTier", tiers}, {"IS_EVENT_REWARD", true}});
    screen->OpenView({});
    std::ifstream written(Preferences::FilePath());
    const auto onDisk = nlohmann::json::parse(written);
    EXPECT_EQ(onDisk.at("EVENTS_LastCollectedTier"), Preferences::GetInt("EVENTS_LastCollectedTier"));
    Relaunch();
    EXPECT_EQ(PlayerFunds::GetAmount<SoftCurrency>(), coins);
    EXPECT_EQ(Events().NumPendingRewards(), 0);
}

// The run view may be entered again before it has been left; each hit still counts once, and none once left.
TEST_F(WorldEvents, ARunEnteredTwiceCountsEachHitOnce) {
    GoOnline();
    Events().OnNewEventRevealed();
    Events().OnEnterGameScene(nullptr);
    PlayRun(1);
    EXPECT_EQ(Events().CurrentScore(), 1);

    ScoreEvent hit(eScoreType::ENTITY_HIT, 1.0f);
    hit.ObjectID = Events().GetCurrentTargets().at(0);
    TavixStudios::Velkar::GameEvents::GameEventDispatcher::DispatchEvent(hit);
    EXPECT_EQ(Events().CurrentScore(), 1);
}

// An event begun afresh, once the one before was dropped without ending, owes its own crates from its first tier on.
TEST_F(WorldEvents, AnEventBegunAfreshOwesItsFirstCrateEvenAfterARestart) {
    GoOnline();
    Events().OnNewEventRevealed();
    PlayRun(1000);
    Events().OnCratesAwarded();
    Events().ClearSavedEventData();
    Events().RefreshCurrentEventState();
    ASSERT_EQ(Events().CurrentTier(), 0);

    Relaunch();
    PlayRun(1000);
    EXPECT_EQ(PendingTiers(), std::vector{0});
}

// An event that ends with no other to follow, here offline, still knows after a restart which of its crates were had.
TEST_F(WorldEvents, AnEndedEventOwesOnlyItsUncollectedCratesAfterARestart) {
    GoOnline();
    Events().OnNewEventRevealed();
    PlayRun(1000);
    Events().OnCratesAwarded();
    PlayRun(1000);
    TavixInternetReachability::Instance()->InternetIsReachableCallback("false");
    PassMinutes(8 * 24 * 60);
    Events().RefreshCurrentEventState();

    Relaunch();
    ASSERT_TRUE(Events().HasPreviousEvent());
    EXPECT_EQ(PendingTiers(), std::vector{1});
}

TEST_F(WorldEvents, TheCalendarHasAnEventOnEveryDayButTheLast) {
    const auto calendar = Create<TavixStudios::Velkar::WorldWideEvents::EventDateConfig>();
    calendar->Load();
    for (DateTime noon(2027, 1, 1, 12); noon < DateTime(2027, 12, 31); noon = noon.AddDays(1)) {
        const auto isActive = [&](const auto& date) { return EventManager::IsCurrentlyActive(date, noon); };
        EXPECT_EQ(std::ranges::count_if(calendar->EventDates(), isActive), 1) << noon.ToString();
    }
}

TEST_F(WorldEvents, CountdownsShowTheirTwoLargestUnits) {
    for (const auto& [seconds, text] :
         {std::pair{93784.0f, "1d 2h"}, {3725.0f, "01h 02m"}, {59.0f, "00:59"}, {-3.0f, "00:00"}}) {
        EXPECT_EQ(EventManager::FormatTime(seconds), text);
    }
}

TEST_F(WorldEvents, AMovedClockIsNoticedOnceWithoutTheNetwork) {
    const auto validator = GameObject::Create()->AddComponent<DeviceTimeValidator>();
    int reports = 0;
    validator->OnDeviceTimeModified.Add(validator, [&] { ++reports; });
    PassMinutes(90);
    validator->OnCharacterSelectLoaded();
    EXPECT_EQ(reports, 0);

    Clock().SetUnixSeconds(DateTime::UtcNow().AddHours(3).ToUnixSeconds());
    validator->ValidateDeviceTime();
    validator->ValidateDeviceTime();
    EXPECT_EQ(reports, 1);
}

// The events screen in its own scene, opened by a flow of its own. The crate screen is a stand-in that only counts.
class EventsScreen : public WorldEvents {
protected:
    /// Opens the screen from a home screen and lets it play whatever it plays on opening; the crates open in that
    /// scene.
    void Open(std::string_view crates = "EventsCrates") {
        AddContent("Scenes/EventsHome", "children: {EventsHome: {View: {}}}");
        AddContent("Scenes/EventsCrates", "children: {EventsCrates: {View: {}}}");
        AddText("XML/EventsTest",
                fmt::format(R"(<flow popupDepth="0" popupDepthOffset="-100" overlayOffset="1" loadingDepth="-900">
  <action key="GO_TO_EVENTS" view="EVENTS"/><action key="GO_TO_CHARACTER_SELECT" view="HOME"/>
  <action key="FREE_CRATE" view="CRATES" popup="true"/>
  <action key="CLOSE"/>
  <view key="HOME" name="EventsHome"/><view key="EVENTS" name="Events"/><view key="CRATES" name="{}"/>
</flow>)",
                            crates));
        const auto flow = FlowManager::Instance();
        flow->SetOverlayPrefab(Resources::Load<GameObject>("Prefabs/Flow/Overlay"));
        flow->SetLoadingScreenPrefab(Resources::Load<LoadingScreen>("Prefabs/Flow/LoadingScreen"));
        flow->Launch("XML/EventsTest", "HOME");
        RunFor(1.0f);
        flow->TriggerAction("GO_TO_EVENTS");
        RunFor(5.0f);
    }

    static std::string ViewKey() { return FlowManager::Instance()->CurrentViewKey(); }

    /// The progress texts of the cards that the list shows.
    static std::vector<std::string> ListedProgress() {
        std::vector<std::string> texts;
        for (const Ref<TierVisual>& card : FindObjectsOfType<TierVisual>()) {
            texts.push_back(card->RequirementProgressText()->CurrentText());
        }
        return texts;
    }
};

// An ended event that has since left the calendar counts crates that it cannot give. The screen shows no cards for
// it, opens no crate screen, and still hands over to the next event with touches back on.
TEST_F(EventsScreen, AnEndedEventThatIsNoLongerKnownGivesNothingAndHandsOver) {
    const auto saves = SaveManager::Instance();
    saves->Save("EVENTS_PrevInstanceID", 999);
    saves->Save("EVENTS_PlayerPrevTier", 2);
    saves->Save("EVENTS_PreviousLastCollectedTier", 0);
    GoOnline();
    ASSERT_TRUE(Events().HasPreviousEvent());
    ASSERT_EQ(Events().NumPendingRewards(), 2);

    Open();
    EXPECT_EQ(ViewKey(), "EVENTS");
    EXPECT_FALSE(Events().HasPreviousEvent());
    EXPECT_TRUE(TouchManager::Instance()->IsHandlingTouches());
}

// Only the current event's score is kept. The year's last day has no event, so the manager's score there is -1;
// the ended event's unfinished tier shows none, while its crate flies and the crate screen opens with it.
TEST_F(EventsScreen, TheUnfinishedTierOfAnEndedEventShowsNoScore) {
    Clock().SetUnixSeconds(DateTime(2027, 12, 29, 12).ToUnixSeconds());
    GoOnline();
    Events().OnNewEventRevealed();
    PlayRun(1000);
    ASSERT_EQ(Events().CurrentTier(), 1);
    PassMinutes(2 * 24 * 60);
    Events().RefreshCurrentEventState();
    ASSERT_TRUE(Events().HasPreviousEvent());
    ASSERT_EQ(Events().CurrentScore(), -1);

    Open();
    EXPECT_EQ(ViewKey(), "CRATES");
    const std::vector<std::string> progress = ListedProgress();
    EXPECT_EQ(progress.size(), Events().GetPreviousTierScoreRequirements().size());
    for (const std::string& text : progress) EXPECT_FALSE(text.starts_with("-")) << text;
    const int requirement = Events().GetPreviousTierScoreRequirements().at(1);
    EXPECT_EQ(std::ranges::count(progress, fmt::format("0/{}", requirement)), 1);
}

// The countdown runs out while the screen is open: the ended event is stamped, hidden and replaced where it stands,
// here by the year's last day, which has none, and touches come back.
TEST_F(EventsScreen, AnEventThatEndsWhileShownIsHandedOverInPlace) {
    Clock().SetUnixSeconds(DateTime(2027, 12, 30, 23, 59, 50).ToUnixSeconds());
    GoOnline();
    Events().OnNewEventRevealed();
    ASSERT_TRUE(Events().HasCurrentEvent());

    Open();
    ASSERT_EQ(ViewKey(), "EVENTS");
    EXPECT_TRUE(Events().HasCurrentEvent());
    RunFor(10.0f);
    EXPECT_EQ(ViewKey(), "EVENTS");
    EXPECT_FALSE(Events().HasPreviousEvent());
    EXPECT_FALSE(Events().HasCurrentEvent());
    EXPECT_TRUE(ListedProgress().empty());
    EXPECT_TRUE(TouchManager::Instance()->IsHandlingTouches());
}

// The event runs out while its crate is being opened: once the crate screen closes, the ended event is stamped,
// hidden and replaced as if it had ended in view, rather than the screen showing that there is no event.
TEST_F(EventsScreen, AnEventThatEndsUnderTheCrateScreenEndsOnceItCloses) {
    Clock().SetUnixSeconds(DateTime(2027, 12, 30, 23, 59, 30).ToUnixSeconds());
    GoOnline();
    Events().OnNewEventRevealed();
    PlayRun(1000);
    ASSERT_EQ(Events().NumPendingRewards(), 1);

    Open();
    ASSERT_EQ(ViewKey(), "CRATES");
    RunFor(40.0f);
    ASSERT_FALSE(Events().HasCurrentEvent());
    Events().OnCratesAwarded();
    FlowManager::Instance()->TriggerAction("CLOSE");
    RunFor(0.5f);
    EXPECT_EQ(ViewKey(), "EVENTS");
    EXPECT_TRUE(Events().HasPreviousEvent());
    EXPECT_FALSE(TouchManager::Instance()->IsHandlingTouches());
    RunFor(10.0f);
    EXPECT_FALSE(Events().HasPreviousEvent());
    EXPECT_TRUE(ListedProgress().empty());
    EXPECT_TRUE(TouchManager::Instance()->IsHandlingTouches());
}

// A card's crate may have been carried off by a flight; whenever the list is built again, every card it shows has
// its crate back in its place.
TEST_F(EventsScreen, ARebuiltListPutsEachCardsCrateBackInPlace) {
    GoOnline();
    Events().OnNewEventRevealed();
    Open();
    ASSERT_EQ(ViewKey(), "EVENTS");
    const auto moved = [] {
        return std::ranges::count_if(FindObjectsOfType<TierVisual>(), [](const Ref<TierVisual>& card) {
            return card->Crate() && !(card->Crate()->LocalPosition() == Vectors::Zero);
        });
    };
    const std::vector<Ref<TierVisual>> cards = FindObjectsOfType<TierVisual>();
    ASSERT_FALSE(cards.empty());
    for (const Ref<TierVisual>& card : cards) card->Crate()->SetLocalPosition({3.0f, 4.0f, 0.0f});
    ASSERT_EQ(moved(), std::ssize(cards));

    FlowManager::Instance()->TriggerAction("FREE_CRATE");
    RunFor(1.0f);
    ASSERT_EQ(ViewKey(), "CRATES");
    FlowManager::Instance()->TriggerAction("CLOSE");
    RunFor(0.5f);
    ASSERT_EQ(ViewKey(), "EVENTS");
    EXPECT_EQ(moved(), 0);
}

// The crate screen grants the event's crates and records them as given in one save: a kill after it can neither
// lose them nor give them again.
TEST_F(EventsScreen, TheCrateScreenSavesTheEventsCratesTogetherWithTheirReceipt) {
    GoOnline();
    Events().OnNewEventRevealed();
    PlayRun(1000);
    ASSERT_EQ(Events().NumPendingRewards(), 1);
    const int gems = PlayerFunds::GetAmount<HardCurrency>();

    Open("CrateReward");
    ASSERT_EQ(ViewKey(), "CRATES");
    EXPECT_GT(PlayerFunds::GetAmount<HardCurrency>(), gems);
    EXPECT_EQ(Events().NumPendingRewards(), 0);
    EXPECT_TRUE(Preferences::IsSaved());
}

// Hero select's event button on its own, and a flow of two plain screens, the second of them keyed as the events
// screen.
class EventButtonBadge : public WorldEvents {
protected:
    EventButtonBadge() { TavixStudios::Velkar::FTUX::FTUXManager::Instance()->SetHasSeenEventScreen(true); }

    void LaunchFlow() {
        AddContent("Scenes/BadgeHome", "children: {BadgeHome: {View: {}}}");
        AddContent("Scenes/BadgeEvents", "children: {BadgeEvents: {View: {}}}");
        AddText("XML/BadgeTest", R"(<flow popupDepth="0" popupDepthOffset="-100" overlayOffset="1" loadingDepth="-900">
  <action key="TO_HOME" view="HOME"/><action key="TO_EVENTS" view="EVENTS"/>
  <view key="HOME" name="BadgeHome"/><view key="EVENTS" name="BadgeEvents"/>
</flow>)");
        const auto flow = FlowManager::Instance();
        flow->SetOverlayPrefab(Resources::Load<GameObject>("Prefabs/Flow/Overlay"));
        flow->SetLoadingScreenPrefab(Resources::Load<LoadingScreen>("Prefabs/Flow/LoadingScreen"));
        flow->Launch("XML/BadgeTest", "HOME");
        RunFor(1.0f);
    }

    /// The count that the badge shows, or nothing while it is hidden.
    std::string Badge() {
        if (!m_Button)
            m_Button = Make<TavixStudios::Velkar::Character::EventButton>("extends: Prefabs/Events/EventButton");
        m_Button->ShowEventNotifications();
        RunFor(0.5f);
        const auto badge = m_Button->GetComponentInChildren<NotificationHint>(Search::IncludeInactive);
        return badge->GetGameObject()->IsActiveSelf() ? badge->GetComponentInChildren<TextMesh>()->Text() : "";
    }

    static void SetOnline(bool isOnline) {
        TavixInternetReachability::Instance()->InternetIsReachableCallback(isOnline ? "true" : "false");
    }

    Ref<TavixStudios::Velkar::Character::EventButton> m_Button;
};

TEST_F(EventButtonBadge, CountsPendingCratesAboveAWaitingNewEvent) {
    GoOnline();
    PlayRun(1000);
    PlayRun(1000);
    ASSERT_TRUE(Events().HasNewEvent());
    EXPECT_EQ(Badge(), "2");
}

TEST_F(EventButtonBadge, ShowsANewEventOnlyWhileOnline) {
    GoOnline();
    ASSERT_TRUE(Events().HasNewEvent());
    EXPECT_EQ(Badge(), "1");
    SetOnline(false);
    EXPECT_EQ(Badge(), "");
}

TEST_F(EventButtonBadge, ShowsAnEndedEventOfflineButNotWhileTheEventsScreenIsShown) {
    LaunchFlow();
    GoOnline();
    Events().OnNewEventRevealed();
    PassMinutes(8 * 24 * 60);
    Events().RefreshCurrentEventState();
    ASSERT_TRUE(Events().HasPreviousEvent());
    SetOnline(false);
    EXPECT_EQ(Badge(), "1");

    FlowManager::Instance()->TriggerAction("TO_EVENTS");
    RunFor(1.0f);
    ASSERT_EQ(FlowManager::Instance()->CurrentViewKey(), "EVENTS");
    EXPECT_EQ(Badge(), "");
}

TEST(EventsScreenClosing, LeadsBackToTheViewItWasOpenedFromOrElseToHeroSelect) {
    for (const auto& [from, action] : {std::pair{"MISSIONS", "GO_TO_MISSIONS"},
                                       {"BOSS_LEADERBOARD", "GO_TO_BOSS_LEADERBOARD"},
                                       {"FREE_CRATE", "GO_TO_CHARACTER_SELECT"},
                                       {"", "GO_TO_CHARACTER_SELECT"}}) {
        EXPECT_EQ(EventsView::ActionBackTo(from), action) << from;
    }
}

// The run's panels show their icons out of one sheet: the event and the villains' logo along the top, the missions
// along the bottom without a gap for an empty slot, and the boss's portrait turned by a quarter in the top right.
TEST_F(WorldEvents, TheRunsIconSheetPacksEachIconWhereItsCoordinatesSay) {
    using enum InGameRenderTexture::eIconType;
    const auto pixels = [](InGameRenderTexture& sheet, InGameRenderTexture::eIconType icon) {
        Vector2 min, max;
        sheet.GetIconUV(icon, min, max);
        return Vector4(min * sheet.TextureSize(), max * sheet.TextureSize());
    };
    const auto logoLeft = [&] {
        const auto sheet = Make("extends: Prefabs/Run/IconSheet")->GetComponent<InGameRenderTexture>();
        const Vector4 logo = pixels(*sheet, DROSK_LOGO);
        const auto placed = sheet->GetTransform()->Find("Logo")->GetComponent<MeshRenderer>()->GetBounds();
        const float sheetLeft = sheet->GetTransform()->Find("Camera")->Position().x - sheet->TextureSize().x / 2.0f;
        EXPECT_NEAR(placed.Min().x - sheetLeft, logo.x, 0.01f) << "drawn where its coordinates say";
        EXPECT_EQ(logo.w, sheet->TextureSize().y);
        EXPECT_NEAR(logo.z - logo.x, sheet->GetIconSize(DROSK_LOGO).x, 0.01f);
        return logo.x;
    };
    EXPECT_EQ(logoLeft(), InGameRenderTexture::SPRITE_MARGIN) << "without an event";

    GoOnline();
    Events().OnNewEventRevealed();
    ASSERT_TRUE(Events().HasCurrentEvent());
    SaveManager::Instance()->Save("CURRENT_MISSION0_KEY", "MissionRoadTrip");
    SaveManager::Instance()->Save("CURRENT_MISSION2_KEY", "MissionMultiplier");
    const auto missions = TavixStudios::Velkar::MissionDataManager::Instance();
    missions->SetCanFetchNewMissions(false);
    missions->RefreshMissions();
    const auto sheet = Make("extends: Prefabs/Run/IconSheet")->GetComponent<InGameRenderTexture>();
    const Vector4 event = pixels(*sheet, EVENT);
    EXPECT_EQ(event.x, 0.0f);
    EXPECT_EQ(event.w, sheet->TextureSize().y);
    EXPECT_GT(event.z, 0.0f);
    EXPECT_NEAR(logoLeft(), event.z + InGameRenderTexture::SPRITE_MARGIN, 0.01f);

    const Vector4 first = pixels(*sheet, MISSION1), third = pixels(*sheet, MISSION3);
    EXPECT_EQ(pixels(*sheet, MISSION2), Vector4(0.0f));
    EXPECT_EQ(Vector2(first.x, first.y), Vector2(0.0f));
    EXPECT_NEAR(third.x, first.z + InGameRenderTexture::SPRITE_MARGIN, 0.01f);
    EXPECT_EQ(third.y, 0.0f);

    const Vector4 boss = pixels(*sheet, BOSS);
    EXPECT_EQ(Vector2(boss.z, boss.y), sheet->TextureSize());
    EXPECT_NE(boss.z - boss.x, boss.y - boss.w);
    EXPECT_NEAR(sheet->GetIconSize(BOSS).x, boss.y - boss.w, 0.01f) << "the portrait's height first";
    const auto corners = sheet->GetIconUV(BOSS);
    EXPECT_EQ(corners[2], Vector2(corners[0].x, corners[1].y));
}

}  // namespace
