/*
 * Exercises BoostDataManager, which reads a saved level for each power-up, prices the next one,
 * looks up values by level and picks rewards. The fixture loads a small configuration, then tests
 * write levels into the save and amounts into PlayerFunds and read the outcome through Levels().
 * Level 0 means locked, and 3 is the top because three upgrade costs are configured.
 */
#include "game/foundation/configs/ConfigLoader.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/player/boosts/Boost.h"
#include "game/player/boosts/BoostDataManager.h"
#include "persistence/save/SaveManager.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// Three levels above locked; two of the upgrades are in soft currency, the last in premium.
class PowerUpLevels : public EngineTest {
protected:
    PowerUpLevels() { Configure(""); }

    // Values are indexed by level, costs by the level being left: entry 0 of UpgradeCosts pays for
    // going from 0 to 1. A cost that names no currency is in soft currency. The argument is pasted
    // between the brackets as it is, so names need their own quotes and commas.
    static void Configure(std::string_view startUnlocked) {
        ConfigLoader::Instance()->GetBoostConfig()->LoadFromJsonString(fmt::format(R"({{
            "OnStartUnlockedBoosts": [{}],
            "RepairValue": [0, 0.2, 0.3, 0.5],
            "ShieldDuration": [0, 5],
            "UpgradeCosts": [{{"Cost": 10}}, {{"Cost": 20}}, {{"CurencyType": "HARD_CURRENCY", "Cost": 3}}]}})",
                                                                                   startUnlocked));
    }

    // Writes the saved level directly, with no payment or range check, so a test can also store
    // -1.
    static void SetLevel(ePickup pickup, int level) {
        SaveManager::Instance()->Save(fmt::format("{}_Level", pickup), level);
    }
    static BoostDataManager& Levels() { return *BoostDataManager::Instance(); }
};

TEST_F(PowerUpLevels, EachUpgradeCostsItsStepAndTheLastLevelIsTheEnd) {
    PlayerFunds::SetAmount(eCurrencies::SOFT_CURRENCY, 30);
    PlayerFunds::SetAmount(eCurrencies::HARD_CURRENCY, 3);
    EXPECT_FALSE(Levels().IsPickupUnlocked(ePickup::LASER_PICKUP));
    EXPECT_TRUE(Levels().IsPickupUnlocked(ePickup::SOFT_CURRENCY_PICKUP));

    // Three rounds spend 10 soft, 20 soft and 3 premium, exactly the funds set above; the fourth
    // finds no step left.
    for (int i = 0; i < 4; ++i) Levels().UpgradePickup(ePickup::LASER_PICKUP, true);

    EXPECT_EQ(Levels().PickupLevel(ePickup::LASER_PICKUP), 3);
    EXPECT_EQ(PlayerFunds::GetAmount(eCurrencies::SOFT_CURRENCY), 0);
    EXPECT_EQ(PlayerFunds::GetAmount(eCurrencies::HARD_CURRENCY), 0);
    EXPECT_EQ(Levels().GetPickupUpgradeCost(ePickup::LASER_PICKUP).Cost, -1);
    // Coins count as unlocked but have no levels to gain, so this leaves them at 0.
    Levels().UpgradePickup(ePickup::SOFT_CURRENCY_PICKUP, false);
    EXPECT_EQ(Levels().PickupLevel(ePickup::SOFT_CURRENCY_PICKUP), 0);
}

// A damaged save may hold a level below 0: it is locked, costs the unlock, and paying it unlocks.
TEST_F(PowerUpLevels, ALevelBelowZeroIsLocked) {
    SetLevel(ePickup::LASER_PICKUP, -1);
    PlayerFunds::SetAmount(eCurrencies::SOFT_CURRENCY, 10);
    EXPECT_FALSE(Levels().IsPickupUnlocked(ePickup::LASER_PICKUP));
    EXPECT_EQ(Levels().GetPickupUpgradeCost(ePickup::LASER_PICKUP).Cost, 10);
    // Goes straight to 1; adding one to -1 would give 0, still locked after paying.
    Levels().UpgradePickup(ePickup::LASER_PICKUP, true);
    EXPECT_EQ(Levels().PickupLevel(ePickup::LASER_PICKUP), 1);
    EXPECT_EQ(PlayerFunds::GetAmount(eCurrencies::SOFT_CURRENCY), 0);
}

// A list shorter than the levels, as a downloaded document may have, gives its last entry.
TEST_F(PowerUpLevels, AShortListGivesItsLastEntry) {
    SetLevel(ePickup::SHIELD_PICKUP, 3);
    // Index 3 is past the end of [0, 5], so 5 is used, while RepairValue has its own entry 3.
    EXPECT_EQ(Levels().AtLevel(BoostConfig::Get().ShieldDuration, ePickup::SHIELD_PICKUP), 5.0f);
    EXPECT_EQ(Levels().AtLevel(BoostConfig::Get().RepairValue, ePickup::SHIELD_PICKUP), 0.5f);
    EXPECT_EQ(Levels().AtLevel(BoostConfig::Get().MagnetRadius, ePickup::SHIELD_PICKUP), 0.0f);
    // A shield picked up at that level runs for the last time on the list.
    EXPECT_EQ(Make<Boost>("{extends: Prefabs/Pickups/ShieldPickup}")->Duration(), 5.0f);
}

TEST_F(PowerUpLevels, TheBadgeCountsWhatCanBePaidNow) {
    SetLevel(ePickup::SHIELD_PICKUP, 0);  // 10 soft
    SetLevel(ePickup::MAGNET_PICKUP, 1);  // 20 soft
    SetLevel(ePickup::LASER_PICKUP, 2);   // 3 premium
    for (const ePickup pickup : {ePickup::HOMING_PICKUP, ePickup::TRI_SHOT_PICKUP, ePickup::DAMAGE_PICKUP,
                                 ePickup::REPAIR_PICKUP, ePickup::SCORE_PICKUP}) {
        // Left locked, these would cost 10 soft each and raise the counts below.
        SetLevel(pickup, 3);  // nothing further
    }
    PlayerFunds::SetAmount(eCurrencies::SOFT_CURRENCY, 10);
    PlayerFunds::SetAmount(eCurrencies::HARD_CURRENCY, 3);
    EXPECT_EQ(Levels().GetNotificationCount(), 2);
    PlayerFunds::SetAmount(eCurrencies::SOFT_CURRENCY, 20);
    // Each upgrade is judged against the whole balance: 20 cannot pay for both shield and magnet,
    // which cost 30 together, yet both count beside the laser.
    EXPECT_EQ(Levels().GetNotificationCount(), 3);
}

TEST_F(PowerUpLevels, ARewardUpgradesOneOfTheLeastUpgraded) {
    SetLevel(ePickup::HOMING_PICKUP, 1);
    SetLevel(ePickup::MAGNET_PICKUP, 1);
    SetLevel(ePickup::SHIELD_PICKUP, 2);
    SetLevel(ePickup::LASER_PICKUP, 3);
    const std::vector<ePickup> listed{ePickup::SOFT_CURRENCY_PICKUP, ePickup::SHIELD_PICKUP, ePickup::HOMING_PICKUP,
                                      ePickup::MAGNET_PICKUP};
    std::set<ePickup> picked;
    // Draws repeatedly so that both pickups tied at level 1 turn up. Coins are passed over despite
    // their lower level, as they cannot be upgraded.
    for (int i = 0; i < 40; ++i) picked.insert(Levels().PickUpgrade(listed));
    EXPECT_EQ(picked, (std::set{ePickup::HOMING_PICKUP, ePickup::MAGNET_PICKUP}));

    EXPECT_EQ(Levels().PickUpgrade({ePickup::LASER_PICKUP, ePickup::SOFT_CURRENCY_PICKUP}), ePickup::NONE);
    EXPECT_EQ(Levels().PickUpgrade({}), ePickup::NONE);
    Levels().SetAllBoostsToLevel(3);
    EXPECT_EQ(Levels().PickUpgrade(listed), ePickup::NONE);
    EXPECT_TRUE(Levels().IsPickupUnlocked(ePickup::LASER_PICKUP));
    Levels().ResetCloudKeys();  // read at once, though it was read unlocked just before
    EXPECT_FALSE(Levels().IsPickupUnlocked(ePickup::LASER_PICKUP));
}

// The first start takes over the older saved form and unlocks the starting power-ups, once and for free.
TEST_F(PowerUpLevels, TheFirstStartMigratesAndUnlocks) {
    Configure(R"("SHIELD_PICKUP", "NOPE", "SOFT_CURRENCY_PICKUP", "MAGNET_PICKUP")");
    // A later entry for the same name wins, so the magnet ends at 3. A missing or unreadable level
    // leaves the pickup at 0.
    SaveManager::Instance()->SetPickupStatuses("MAGNET_PICKUP=2;X=1;LASER_PICKUP;;MAGNET_PICKUP=3;DAMAGE_PICKUP=two");
    PlayerFunds::SetAmount(eCurrencies::SOFT_CURRENCY, 100);
    // Expected before the first Levels() call, since reading a level is enough to have the
    // migration done.
    ExpectError("'X' is no kind of pickup");
    ExpectError("'NOPE' is no kind of pickup");

    EXPECT_EQ(Levels().PickupLevel(ePickup::MAGNET_PICKUP), 3);
    EXPECT_EQ(Levels().PickupLevel(ePickup::DAMAGE_PICKUP), 0);
    EXPECT_EQ(Levels().PickupLevel(ePickup::LASER_PICKUP), 0);
    // The starting list lifts the locked shield to 1 but does not lower the magnet from 3.
    EXPECT_EQ(Levels().PickupLevel(ePickup::SHIELD_PICKUP), 1);
    EXPECT_EQ(PlayerFunds::GetAmount(eCurrencies::SOFT_CURRENCY), 100);
    EXPECT_EQ(SaveManager::Instance()->PickupStatuses(), "");
    EXPECT_FALSE(SaveManager::Instance()->IsFirstLaunchBoost());
}

}  // namespace
