/*
 * Checks how fuel refills over time: at the plain rate, with a boost, up to a full tank, and as
 * the countdown on screen shows it. The fixture installs its own configuration of one fuel per 30
 * minutes and a tank of 5, then prewarms the fuel data from it. Tests move the clock with
 * PassMinutes and read the result from the player's funds, the refill observer or the text of the
 * timer prefab.
 */
#include <cstdlib>
#include <ctime>
#include "ProgressionTest.h"

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Notifications.h"
#include "engine/text/TextRenderer.h"
#include "game/meta/progression/fuel/FuelDataManager.h"
#include "game/meta/progression/fuel/FuelTimerUI.h"

using TavixStudios::Velkar::Configs::FuelDataManager;

namespace {

class FuelRefill : public ProgressionTest {
protected:
    FuelRefill() { Load(); }

    // Also called after Relaunch, to set the configuration up again. The text has to be added
    // before the prewarm that uses it.
    void Load() {
        AddText("Configs/Fuel", R"({"RefillIntervalInMinutes": 30, "InventoryCapacity": 5,
                                    "FasterRefillInPercentage": 50, "FasterRefillDuration": 1})");
        FuelDataManager::PrewarmFuelData();
    }

    static FuelRewardObserver& Refill() { return *FuelDataManager::Instance()->FuelObserver(); }
    static float MinutesToNext() { return Refill().GetRemaingTimeToRewardInSeconds() / 60; }
};

TEST_F(FuelRefill, PaysAnAbsenceUpToTheTankAndCarriesTheRestOver) {
    PlayerFunds::SetAmount<Fuel>(1);
    PassMinutes(95);
    // 95 minutes hold three refills of 30, which leaves 5 minutes towards the next one and 25 to
    // go.
    EXPECT_NEAR(MinutesToNext(), 25, 0.1);
    EXPECT_EQ(PlayerFunds::GetAmount<Fuel>(), 4);

    PassMinutes(600);
    Refill().UpdateFuelReward();
    EXPECT_EQ(PlayerFunds::GetAmount<Fuel>(), 5);
}

TEST_F(FuelRefill, ALongAbsenceWithoutABoostEarnsAtThePlainRate) {
    PlayerFunds::SetAmount<Fuel>(0);
    PassMinutes(140);
    Relaunch();
    Load();
    Refill().UpdateFuelReward();
    // 140 minutes at the plain rate are four refills and 20 minutes over. At the boosted rate they
    // would count as 210 and fill the tank to 5.
    EXPECT_EQ(PlayerFunds::GetAmount<Fuel>(), 4);
}

TEST_F(FuelRefill, StartsWithTheDropFromAFullTankEvenWithoutADisplay) {
    PlayerFunds::GiveCurrency<Fuel>("Test", 5);
    PassMinutes(200);
    PlayerFunds::SpendCurrency<Fuel>("Test", 1);
    PassMinutes(10);
    PlayerFunds::SpendCurrency<Fuel>("Test", 1);
    // The 200 minutes with a full tank earn nothing. The first spend starts the countdown and the
    // second does not restart it: 30 - 10 = 20.
    EXPECT_NEAR(MinutesToNext(), 20, 0.1);
    EXPECT_EQ(PlayerFunds::GetAmount<Fuel>(), 3);
}

TEST_F(FuelRefill, BoostedMinutesCountMoreAndCarryOver) {
    PassMinutes(15);
    Refill().StartFasterRefuel(FuelRewardObserver::eTimerType::AD_TIMER_BOOST);
    // Boosted minutes count one and a half times. 15 + 9 * 1.5 = 28.5 pays nothing; 2 more make
    // 31.5, which pays one and carries 1.5 over. The boost lasts 60 minutes, so of the 43 only 29
    // are boosted: 1.5 + 43.5 + 14 = 59 pays one, and the last 2 plain minutes reach the next.
    for (const auto& [minutes, fuel] : {std::pair{9.0, 0}, {2.0, 1}, {18.0, 1}, {2.0, 2}, {43.0, 3}, {2.0, 4}}) {
        PassMinutes(minutes);
        Refill().UpdateFuelReward();
        EXPECT_EQ(PlayerFunds::GetAmount<Fuel>(), fuel);
    }
    EXPECT_FALSE(Refill().IsFasterRefillActive());
}

/// A device clock some hours away from the trusted one, while it lives.
class TimeZone {
public:
    // The old value is copied, since the pointer from getenv may not outlive the setenv below. An
    // unset and an empty TZ are both kept as empty, and both end up unset.
    explicit TimeZone(const char* zone) : m_Previous(std::getenv("TZ") ? std::getenv("TZ") : "") {
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        m_Previous.empty() ? unsetenv("TZ") : setenv("TZ", m_Previous.c_str(), 1);
        tzset();
    }

private:
    std::string m_Previous;
};

TEST_F(FuelRefill, TheCountdownTakesABoostedAbsenceOffInOneStepWhateverTheDevicesTimeZone) {
    // POSIX zones count westwards, so UTC-5 is five hours ahead of UTC.
    const TimeZone aheadOfUtc("UTC-5");
    PlayerFunds::SetAmount<Fuel>(1);
    Refill().StartFasterRefuel(FuelRewardObserver::eTimerType::AD_TIMER_BOOST);
    const auto timer = Engine::Instantiate(Engine::Resources::Load<FuelTimerUI>("Prefabs/Menus/FuelTimer"));
    const auto text = timer->GetComponentInChildren<Engine::TextRenderer>();
    const auto shownSeconds = [&] {
        const std::string& shown = text->Text();
        // Reads the text as two digits of minutes, a separator and two digits of seconds: 29:59
        // gives 1799.
        return std::stoi(shown.substr(0, 2)) * 60 + std::stoi(shown.substr(3, 2));
    };
    Step(2);
    const int before = shownSeconds();
    EXPECT_NEAR(before, 30 * 60, 1);

    Engine::Notifications::ApplicationPaused(true);
    PassMinutes(10);
    EXPECT_EQ(shownSeconds(), before) << "a paused display is still";
    Engine::Notifications::ApplicationPaused(false);
    Step();
    EXPECT_NEAR(shownSeconds(), before - 15 * 60, 1) << "ten minutes of a 50% boost are fifteen of refill";
}

TEST_F(FuelRefill, ACountdownShownAgainAfterItsScreenWasHiddenShowsTheTimeLeft) {
    PlayerFunds::SetAmount<Fuel>(1);
    const auto screen = Engine::GameObject::Create("Screen");
    const auto timer = Engine::Instantiate(Engine::Resources::Load<FuelTimerUI>("Prefabs/Menus/FuelTimer"));
    timer->GetTransform()->SetParent(screen->GetTransform());
    Step(2);
    screen->SetActive(false);
    PassMinutes(10);
    screen->SetActive(true);
    Step();
    const std::string shown = timer->GetComponentInChildren<Engine::TextRenderer>()->Text();
    // Ten of the 30 minutes passed while the parent was inactive, so 20 must show one frame after
    // it returns.
    EXPECT_NEAR(std::stoi(shown.substr(0, 2)) * 60 + std::stoi(shown.substr(3, 2)), 20 * 60, 1) << shown;
}

}  // namespace
