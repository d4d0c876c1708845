/*
 * Keeps each upgradable power-up's level in the save and answers what follows from it: tuning
 * values, upgrade costs, affordable upgrades and which one to offer. Level 0 means locked, and the
 * levels are not cached, so each query reads the save. Initialize registers the save keys, then
 * brings over levels from the older format, then grants the starting power-ups on a first launch.
 */
#include "game/player/boosts/BoostDataManager.h"

#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/telemetry/UserPropertyTracking.h"
#include "persistence/save/SaveManager.h"

using namespace Engine;
using CarUtilities::UPGRADABLE_PICKUPS;

namespace {

std::string LevelKey(ePickup pickup) {
    return Format(BoostDataManager::BOOST_STATUS_SAVE_KEY, pickup);
}

bool IsUpgradable(ePickup pickup) {
    return std::ranges::count(UPGRADABLE_PICKUPS, pickup) > 0;
}

// An unknown name is logged and comes back empty, so callers skip that entry and go on with the
// rest.
std::optional<ePickup> ParsePickup(const std::string& name) {
    const std::optional<ePickup> pickup = TryParseEnum<ePickup>(name);
    if (!pickup) Log::Error("'{}' is no kind of pickup.", name);
    return pickup;
}

}  // namespace

void BoostDataManager::Initialize() {
    const Ref<SaveManager> saves = SaveManager::Instance();
    for (const ePickup pickup : UPGRADABLE_PICKUPS) saves->AddCloudKey(LevelKey(pickup), true);
    // Has to come before the first-launch grants, which skip what is already unlocked. A magnet
    // brought over at level 3 thus stays at 3.
    MigrateOlderSave();
    if (!saves->IsFirstLaunchBoost()) return;
    OnFirstLaunch();
    saves->SetIsFirstLaunchBoost(false);
}

void BoostDataManager::OnFirstLaunch() {
    for (const std::string& name : BoostConfig::Get().OnStartUnlockedBoosts) {
        const std::optional<ePickup> pickup = ParsePickup(name);
        // Free of charge, from level 0 to 1.
        if (pickup && !IsPickupUnlocked(*pickup)) UpgradePickup(*pickup, false);
    }
}

std::map<ePickup, int> BoostDataManager::BoostsStatuses() const {
    std::map<ePickup, int> levels;
    for (const ePickup pickup : UPGRADABLE_PICKUPS) levels[pickup] = PickupLevel(pickup);
    return levels;
}

void BoostDataManager::MigrateOlderSave() {
    const Ref<SaveManager> saves = SaveManager::Instance();
    for (const std::string& entry : Strings::Split(saves->PickupStatuses(), BOOST_SEPARATOR_KEY)) {
        const std::vector<std::string> parts = Strings::Split(entry, PICKUP_LEVEL_SEPARATOR);
        const std::optional<ePickup> pickup = parts.size() == 2 ? ParsePickup(parts[0]) : std::nullopt;
        if (!pickup) continue;
        // A level that is not a number is stored as 0, which is locked.
        saves->Save(LevelKey(*pickup), TryParse<int>(parts[1]).value_or(0));
        // Emptying the old text keeps it from overwriting newer levels at the next start. The loop
        // goes on unharmed, as it walks the pieces already split off.
        saves->SetPickupStatuses("");
    }
}

bool BoostDataManager::IsPickupUnlocked(ePickup pickup) const {
    // A pickup that cannot be upgraded has no level to earn and counts as unlocked.
    return !IsUpgradable(pickup) || PickupLevel(pickup) > 0;
}

int BoostDataManager::PickupLevel(ePickup pickup) const {
    // A missing entry reads as 0 and a negative one is raised to 0, so the result can serve as an
    // index from below; the upper end is for the callers to check.
    return std::max(SaveManager::Instance()->Load(LevelKey(pickup), 0), 0);
}

int BoostDataManager::MaxBoostLevel() const {
    // Entry 0 is the locked level, so six entries make 5 the highest. An empty list gives -1, and
    // UpgradePickup then refuses everything.
    return static_cast<int>(BoostConfig::Get().RepairValue.size()) - 1;
}

// A level beyond the list takes the last entry: {0, 4, 6} at level 5 gives 6. An empty list gives
// 0.
float BoostDataManager::AtLevel(const std::vector<float>& values, ePickup pickup) const {
    return values.empty() ? 0.0f : values[std::min<size_t>(PickupLevel(pickup), values.size() - 1)];
}

BoostConfig::sCostTuple BoostDataManager::GetPickupUpgradeCost(ePickup pickup) const {
    const auto& costs = BoostConfig::Get().UpgradeCosts;
    const int level = PickupLevel(pickup);
    // The entry at the current level is the price of the next one. With three costs, levels 0 to 2
    // have a price; from level 3 on the result is FUEL with -1, which callers take as no upgrade
    // for sale.
    return IsUpgradable(pickup) && level < std::ssize(costs) ? costs[level]
                                                             : BoostConfig::sCostTuple{eCurrencies::FUEL, -1};
}

void BoostDataManager::UpgradePickup(ePickup pickup, bool spendCurrency) {
    const int level = PickupLevel(pickup) + 1;
    if (!IsUpgradable(pickup) || level > MaxBoostLevel()) return;
    // Read before the new level is saved, because the cost depends on the saved level.
    const auto [currency, cost] = GetPickupUpgradeCost(pickup);
    if (spendCurrency && currency != eCurrencies::FUEL) {
        PlayerFunds::SpendCurrency(currency, Format("BoostUpgraded_{0}_{1}", pickup, level), cost);
    }
    UserPropertyTracking::Instance()->UpgradeBoost(EnumName(pickup), level);
    SaveManager::Instance()->Save(LevelKey(pickup), level);
}

// Each upgrade is compared with the whole balance on its own, so 100 coins and two upgrades at 80
// count as 2, though only one can be bought.
int BoostDataManager::GetNotificationCount() const {
    return static_cast<int>(std::ranges::count_if(UPGRADABLE_PICKUPS, [this](ePickup pickup) {
        const auto [currency, cost] = GetPickupUpgradeCost(pickup);
        return cost != -1 && currency != eCurrencies::FUEL && PlayerFunds::GetAmount(currency) >= cost;
    }));
}

// Picks at random among those with the lowest level. With a highest level of 5 and levels 3, 1, 1
// and 2, the first is taken, the second clears it, the third joins the second, and the last is
// passed over.
ePickup BoostDataManager::PickUpgrade(const std::vector<ePickup>& possiblePickup) const {
    std::vector<ePickup> candidates;
    // Starting one below the highest level leaves out what is already fully upgraded. If nothing
    // qualifies, the result is NONE.
    int lowest = MaxBoostLevel() - 1;
    for (const ePickup pickup : possiblePickup) {
        const int level = PickupLevel(pickup);
        if (!IsUpgradable(pickup) || level > lowest) continue;
        if (level < std::exchange(lowest, level)) candidates.clear();
        candidates.push_back(pickup);
    }
    return candidates.empty() ? ePickup::NONE : candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

// Writes the level as given, without cost, tracking or a check against MaxBoostLevel.
void BoostDataManager::SetAllBoostsToLevel(int level) {
    for (const ePickup pickup : UPGRADABLE_PICKUPS) SaveManager::Instance()->Save(LevelKey(pickup), level);
}
