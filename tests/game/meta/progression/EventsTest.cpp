#include "ProgressionTest.h"
#include "game/meta/progression/events/DeviceTimeValidator.h"
#include "game/meta/progression/events/EventManager.h"
#include "game/run/score/ScoreEvent.h"
#include "platform/device/TavixInternetReachability.h"

using namespace Engine;
using TavixStudios::Velkar::WorldWideEvents::EventManager;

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

TEST_F(WorldEvents, TheCalendarHasAnEventOnEveryDayButTheLast) {
    const auto calendar = Create<TavixStudios::Velkar::WorldWideEvents::EventDateConfig>();
    calendar->Load();
    for (DateTime noon(2027, 1, 1, 12); noon < DateTime(2027, 12, 31); noon = noon.AddDays(1)) {
        const auto isActive = [&](const auto& date) { return date.IsCurrentlyActive(noon); };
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

}  // namespace
