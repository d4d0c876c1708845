#pragma once

#include <map>

#include "core/patterns/Singleton.h"
#include "game/meta/economy/heroes/CarUtilities.h"
#include "game/player/boosts/BoostConfig.h"

/// The saved levels of the power-ups. Level 0 is locked, and a locked one never shows on the road.
class BoostDataManager final : public Singleton<BoostDataManager> {
public:
    /// The key of a power-up's level, with the pickup's name.
    static constexpr std::string_view BOOST_STATUS_SAVE_KEY = "{0}_Level";
    // The older save kept all levels in one text: "MAGNET_PICKUP=2;SHIELD_PICKUP=1".
    static constexpr char BOOST_SEPARATOR_KEY = ';';
    static constexpr char PICKUP_LEVEL_SEPARATOR = '=';

    /// True for all that has no levels, such as coins.
    bool IsPickupUnlocked(ePickup pickup) const;
    /// A saved level below 0 counts as 0.
    int PickupLevel(ePickup pickup) const;
    /// The list's entry for the pickup's level; its last one when it is too short.
    float AtLevel(const std::vector<float>& values, ePickup pickup) const;

    /// Fuel and -1 when there is no further level.
    BoostConfig::sCostTuple GetPickupUpgradeCost(ePickup pickup) const;
    /// The caller has made sure that the player can pay.
    void UpgradePickup(ePickup pickup, bool spendCurrency);
    /// How many upgrades the player could pay for now.
    int GetNotificationCount() const;
    /// One of the least upgraded among these, or NONE.
    ePickup PickUpgrade(const std::vector<ePickup>& possiblePickup) const;

    /// The saved level of every upgradable power-up.
    std::map<ePickup, int> BoostsStatuses() const;

    void ResetCloudKeys() { SetAllBoostsToLevel(0); }
    void SetAllBoostsToLevel(int level);

private:
    int MaxBoostLevel() const;
    void Initialize() override;
    void MigrateOlderSave();
    /// Unlocks the power-ups that a new player starts with.
    void OnFirstLaunch();
};
