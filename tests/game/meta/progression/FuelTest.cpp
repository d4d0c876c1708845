#include "ProgressionTest.h"
#include "game/meta/progression/fuel/FuelDataManager.h"

using TavixStudios::Velkar::Configs::FuelDataManager;

namespace {

class FuelRefill : public ProgressionTest {
protected:
    FuelRefill() {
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
    EXPECT_NEAR(MinutesToNext(), 25, 0.1);
    EXPECT_EQ(PlayerFunds::GetAmount<Fuel>(), 4);

    PassMinutes(600);
    Refill().UpdateFuelReward();
    EXPECT_EQ(PlayerFunds::GetAmount<Fuel>(), 5);
}

TEST_F(FuelRefill, StartsWithTheDropFromAFullTankEvenWithoutADisplay) {
    PlayerFunds::GiveCurrency<Fuel>("Test", 5);
    PassMinutes(200);
    PlayerFunds::SpendCurrency<Fuel>("Test", 1);
    PassMinutes(10);
    PlayerFunds::SpendCurrency<Fuel>("Test", 1);
    EXPECT_NEAR(MinutesToNext(), 20, 0.1);
    EXPECT_EQ(PlayerFunds::GetAmount<Fuel>(), 3);
}

TEST_F(FuelRefill, BoostedMinutesCountMoreAndCarryOver) {
    PassMinutes(15);
    Refill().StartFasterRefuel(FuelRewardObserver::eTimerType::AD_TIMER_BOOST);
    for (const auto& [minutes, fuel] : {std::pair{9.0, 0}, {2.0, 1}, {18.0, 1}, {2.0, 2}, {43.0, 3}, {2.0, 4}}) {
        PassMinutes(minutes);
        Refill().UpdateFuelReward();
        EXPECT_EQ(PlayerFunds::GetAmount<Fuel>(), fuel);
    }
    EXPECT_FALSE(Refill().IsFasterRefillActive());
}

}  // namespace
