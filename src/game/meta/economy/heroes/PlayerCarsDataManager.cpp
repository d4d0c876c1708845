/*
 * Combines each hero's saved lock, stat levels and upgrade count with the loaded configuration to
 * give prices, permissions and the stats for a run. StatLevel is the base from which evolution,
 * prices and stats are derived. The checks change no progress, and the actions do not repeat them,
 * so a caller asks first and acts afterwards. Paid actions take the currency before they save the
 * new state. Initialize must run first, since it loads the configuration that the rest reads.
 */
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"

#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/economy/heroes/CharacterPurchasingDataManager.h"
#include "game/meta/progression/missions/model/MissionEvent.h"
#include "game/meta/progression/offers/UpsellController.h"
#include "game/meta/progression/profile/GameStatistics.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/meta/telemetry/Telemetry.h"
#include "game/meta/telemetry/UserPropertyTracking.h"
#include "game/player/boosts/BoostConfig.h"
#include "game/player/boosts/BoostDataManager.h"
#include "persistence/save/SaveManager.h"

using namespace Engine;
using namespace TavixStudios::Velkar;
using CarUtilities::GetStatValueInPattern;
using eHardCurrencyPurchaseType = HardCurrency::eHardCurrencyPurchaseType;

ENGINE_CLASS(PlayerCarsDataManager, SingletonComponent<PlayerCarsDataManager>);

namespace {

// The save keys contain the hero's name, so renaming an enum member leaves that hero's earlier
// progress unread.
std::string LockKey(std::string_view name) {
    return fmt::format(fmt::runtime(PlayerCarsDataManager::CHARACTER_LOCK_SAVE_KEY), name);
}

std::string LevelKey(std::string_view name, eStat stat) {
    return fmt::format("{0}_{1}_{2}", name, stat, PlayerCarsDataManager::CURRENT_LEVEL_SAVE_KEY);
}

std::string UpgradeCountKey(std::string_view name) {
    return fmt::format("{0}_{1}", name, PlayerCarsDataManager::UPGRADE_COUNT_SAVE_KEY);
}

bool IsIndexOf(const std::vector<int>& table, int index) {
    return index >= 0 && index < std::ssize(table);
}

/// -1 outside the table.
int EntryAt(const std::vector<int>& table, int index) {
    return IsIndexOf(table, index) ? table[index] : -1;
}

}  // namespace

void PlayerCarsDataManager::Initialize() {
    SingletonComponent::Initialize();
    const Ref<SaveManager> saves = SaveManager::Instance();
    // The keys are registered from the enum, so heroes that the configuration lacks are covered as
    // well.
    for (const std::string& name : EnumNames<eCars>()) {
        saves->AddCloudKey(LockKey(name), true);
        for (const eStat stat : EnumValues<eStat>()) saves->AddCloudKey(LevelKey(name, stat), true);
    }
    m_Config = Create<CarStatsConfiguration>();
    m_Config->Load();
}

Ref<CarStatsConfiguration> PlayerCarsDataManager::Config() const {
    return m_Config;
}

bool PlayerCarsDataManager::IsConfigured(eCars car) const {
    // A hero needs both its stats and an entry in the purchasing list to count as configured.
    return m_Config->Cars.contains(car) && CharacterPurchasingDataManager::Instance()->Config()->Data.Find(car);
}

// The result refers to a record inside the configuration or to the shared empty one. A caller that
// needs it beyond a reload has to copy it, as UnlockCar and Evolve do.
const CarStatConfigData& PlayerCarsDataManager::GetCarData(eCars car) const {
    if (IsConfigured(car)) return m_Config->Cars.at(car);
    // A hero the player owns keeps its stats when only its price has left the purchasing list: the empty record would
    // show it maxed at level -1 and run it with none of its own numbers. Its price is no longer asked for.
    const auto stats = m_Config->Cars.find(car);
    if (stats != m_Config->Cars.end() && HasUnlockedCharacter(stats->second)) {
        // insert reports whether the hero is new to the set, so this is logged once per hero
        // although the method is called often.
        if (m_ReportedUnpriced.insert(car).second)
            Log::Error("Car {} is owned but missing from the purchasing config; it keeps its own stats.", car);
        return stats->second;
    }
    Log::Error("Car {} was missing from config.", car);
    // The empty record has no level tables, so StatLevel gives -1 for it and the price lookups
    // give -1 too.
    return m_NullCarStat;
}

// ---- Locks and counts ----

bool PlayerCarsDataManager::HasUnlockedCharacter(Hero hero) const {
    return SaveManager::Instance()->Load(LockKey(hero->Name), false);
}

bool PlayerCarsDataManager::HasUnlockedCharacter(eCars car) const {
    // Only the stats entry is needed here, so an owned hero that has left the purchasing list
    // still counts as unlocked.
    if (m_Config->Cars.contains(car)) return HasUnlockedCharacter(m_Config->Cars.at(car));
    Log::Error("PlayerCarsDataManager.HasUnlockedCharacter, Car {} was missing from config.", car);
    return false;
}

bool PlayerCarsDataManager::HasUnlockedAll() const {
    // A hero that is missing from the configuration counts as locked, and so keeps this false.
    return std::ranges::all_of(EnumValues<eCars>(), [this](eCars car) { return HasUnlockedCharacter(car); });
}

std::vector<eCars> PlayerCarsDataManager::GetAllUnlockedCars() const {
    std::vector<eCars> cars = EnumValues<eCars>();
    std::erase_if(cars, [this](eCars car) { return !HasUnlockedCharacter(car); });
    return cars;
}

int PlayerCarsDataManager::NumberOfCharactersUnlocked() const {
    return static_cast<int>(GetAllUnlockedCars().size());
}

int PlayerCarsDataManager::NumberOfUpgrades(Hero hero) const {
    return SaveManager::Instance()->Load(UpgradeCountKey(hero->Name), 0);
}

int PlayerCarsDataManager::TotalNumberOfUpgrades() const {
    int total = 0;
    for (const auto& [car, data] : m_Config->Cars) total += NumberOfUpgrades(data);
    return total;
}

eCars PlayerCarsDataManager::PreviouslySelectedCharacter() const {
    const auto car = TryParseEnum<eCars>(SaveManager::Instance()->Load(PREVIOUS_SELECTED_CHARACTER_KEY, ""));
    // A saved name that no longer matches a hero falls back to ZARVO.
    return car && IsEnumDefined(*car) ? *car : eCars::ZARVO;
}

void PlayerCarsDataManager::SetPreviouslySelectedCharacter(eCars car) {
    SaveManager::Instance()->Save(PREVIOUS_SELECTED_CHARACTER_KEY, EnumName(car));
}

// ---- Levels and prices ----

int PlayerCarsDataManager::StatLevel(Hero hero, eStat stat) const {
    // A locked hero has no levels of its own yet and shows those it would start with: StartLevel 3
    // at 5 levels per evolution gives 5 * 2 = 10.
    const int level = HasUnlockedCharacter(hero) ? SaveManager::Instance()->Load(LevelKey(hero->Name, stat), 0)
                                                 : m_Config->LevelCountPerEvolution * (hero->StartLevel - 1);
    // The length of HealthLevels caps all three stats. An empty table gives -1, which the table
    // lookups then treat as outside.
    return std::min<int>(level, std::ssize(hero->HealthLevels) - 1);
}

int PlayerCarsDataManager::StatLevelSum(Hero hero) const {
    return StatLevel(hero, eStat::HEALTH) + StatLevel(hero, eStat::BOOST) + StatLevel(hero, eStat::BLASTER);
}

int PlayerCarsDataManager::CurrentEvolutionLevel(Hero hero) const {
    const int perEvolution = m_Config->LevelCountPerEvolution;
    // Each stat is divided before the two are averaged, so both must reach an evolution for it to
    // count. At 5 levels per evolution, blaster 9 and health 10 give (1 + 2) / 2 = 1. The boost
    // level plays no part.
    return (StatLevel(hero, eStat::BLASTER) / perEvolution + StatLevel(hero, eStat::HEALTH) / perEvolution) / 2;
}

int PlayerCarsDataManager::RankingScore(Hero hero) const {
    // At 5 levels per evolution, health 10, boost 12 and blaster 11 are evolution 2 and score 2 *
    // 5 + 33 = 43.
    return CurrentEvolutionLevel(hero) * m_Config->LevelCountPerEvolution + StatLevelSum(hero);
}

int PlayerCarsDataManager::NextUpgradePrice(Hero hero, eStat stat) const {
    // The table is indexed by the present level, so entry 0 is the price of going from level 0 to
    // level 1. Past the end the price is -1, which callers must not take for an amount.
    return EntryAt(m_Config->UpgradePrices, StatLevel(hero, stat));
}

int PlayerCarsDataManager::NextEvolvePrice(Hero hero) const {
    return EntryAt(hero->EvolvePrices, CurrentEvolutionLevel(hero));
}

// ---- Checks ----

bool PlayerCarsDataManager::HasMaxedStatInEvolution(Hero hero, eStat stat) const {
    // At 5 levels per evolution, levels 4, 9 and 14 are the last of theirs. The level of -1 from
    // an empty record passes as well.
    return (StatLevel(hero, stat) + 1) % m_Config->LevelCountPerEvolution == 0;
}

bool PlayerCarsDataManager::HasMaxedAllStatsInEvolution(Hero hero) const {
    // Boost is left out here as it is in CurrentEvolutionLevel, so a lagging boost does not hold
    // back an evolution.
    return HasMaxedStatInEvolution(hero, eStat::BLASTER) && HasMaxedStatInEvolution(hero, eStat::HEALTH);
}

bool PlayerCarsDataManager::HasMaxedStat(Hero hero, eStat stat) const {
    // With MaxEvolution 3 and 5 levels per evolution this is level 14, the last one before the
    // final evolution.
    return StatLevel(hero, stat) + 1 == m_Config->MaxEvolution * m_Config->LevelCountPerEvolution;
}

bool PlayerCarsDataManager::HasMaxedCharacter(Hero hero) const {
    // In the same example this needs level 15 in blaster and health. HealthLevels must have at
    // least 16 entries for that, or the cap in StatLevel keeps the hero at evolution 2.
    return CurrentEvolutionLevel(hero) == m_Config->MaxEvolution;
}

bool PlayerCarsDataManager::CanEvolve(Hero hero) const {
    // Funds are not looked at here; HasRequiredCurrencyForPurchase answers that with EVOLVE.
    return !HasMaxedCharacter(hero) && HasMaxedAllStatsInEvolution(hero);
}

bool PlayerCarsDataManager::CanUpgradeStat(Hero hero, eStat stat) const {
    // A price of -1 passes the comparison with the balance, so it is the level checks that stop a
    // hero at its limit. CanEvolve blocks boost too: once blaster and health are full, the
    // evolution has to come first.
    return !HasMaxedCharacter(hero) && PlayerFunds::GetAmount<SoftCurrency>() >= NextUpgradePrice(hero, stat) &&
           !HasMaxedStatInEvolution(hero, stat) && !CanEvolve(hero) && !HasMaxedStat(hero, stat);
}

bool PlayerCarsDataManager::CanUnlock(Hero hero, eCars car) const {
    // The lock is read from the record and the price from the enum value, so both arguments must
    // mean the same hero.
    return !HasUnlockedCharacter(hero) &&
           HasRequiredCurrencyForPurchase(GetCarData(car), car, eHardCurrencyPurchaseType::UNLOCK);
}

bool PlayerCarsDataManager::CanUnlock(eCars car) const {
    return CanUnlock(GetCarData(car), car);
}

bool PlayerCarsDataManager::HasRequiredCurrencyForPurchase(Hero hero, eCars car, eHardCurrencyPurchaseType type) const {
    // Past the last evolve price this compares with -1 and succeeds, in step with Evolve, which
    // then charges 0.
    if (type == eHardCurrencyPurchaseType::EVOLVE)
        return PlayerFunds::GetAmount<HardCurrency>() >= NextEvolvePrice(hero);
    if (type != eHardCurrencyPurchaseType::UNLOCK) return false;

    const CharacterPrice price = CharacterPurchasingDataManager::Instance()->GetPurchasingPriceForCharacter(car);
    // A price without a currency is always affordable, matching PayForUnlock, which then takes
    // nothing.
    return !price.Currency || PlayerFunds::GetAmount(*price.Currency) >= price.Amount;
}

bool PlayerCarsDataManager::HasRequiredHardCurrency(eCars car, eHardCurrencyPurchaseType type) const {
    return HasRequiredCurrencyForPurchase(GetCarData(car), car, type);
}

// ---- Actions ----

void PlayerCarsDataManager::UnlockCar(Hero hero, eCars car, bool spendCurrency) {
    if (spendCurrency) PayForUnlock(hero, car);
    // The lock must be saved before the evolution is read below. While the hero is locked,
    // StatLevel answers with the start level, so the comparison would find the start evolution
    // already reached and the levels would not be written.
    SaveManager::Instance()->Save(LockKey(hero->Name), true);

    // StartLevel 3 means evolution 2, saved as level 10 in each stat at 5 levels per evolution.
    // The tutorial's starting hero keeps its saved levels, and so does a hero already that far, so
    // progress is not lowered.
    const int startEvolution = hero->StartLevel - 1;
    if (hero->StartLevel < 1 || car == FTUX::FTUXManager::Instance()->StartingCharacter() ||
        CurrentEvolutionLevel(hero) >= startEvolution)
        return;
    for (const eStat stat : EnumValues<eStat>()) SaveCarStatLevel(hero->Name, stat, startEvolution);
}

void PlayerCarsDataManager::UnlockCar(eCars car, bool spendCurrency) {
    // Working on a copy keeps the record valid even if the configuration is replaced while the
    // unlock is under way.
    const CarStatConfigData data = GetCarData(car);
    UnlockCar(data, car, spendCurrency);
}

void PlayerCarsDataManager::PayForUnlock(Hero hero, eCars car) {
    const CharacterPrice price = CharacterPurchasingDataManager::Instance()->GetPurchasingPriceForCharacter(car);
    // A free unlock leaves the unlock date and the loop counter as they were.
    if (!price.Currency) return;
    PlayerFunds::SpendCurrency(*price.Currency, "Purchased_" + hero->Name, price.Amount);
    UpsellController::Instance()->SetLastCharacterUnlockDate(DateTime::Now());
    GameStatistics::Instance()->SetLoopsSinceLastCharacterUnlock(0);
}

void PlayerCarsDataManager::UpgradeStat(Hero hero, eStat stat, bool spendFund) {
    // Count and level are read before paying, so nothing that the payment sets off can change what
    // is saved. The payment in turn precedes the saving, because its price follows from the
    // current level; after saving, it would be the next level's price.
    const int count = NumberOfUpgrades(hero);
    const int level = StatLevel(hero, stat);
    if (spendFund) PayForUpgrade(hero, stat);
    SaveManager::Instance()->Save(UpgradeCountKey(hero->Name), count + 1);
    SaveManager::Instance()->Save(LevelKey(hero->Name, stat), level + 1);
}

void PlayerCarsDataManager::PayForUpgrade(Hero hero, eStat stat) {
    // SpendCurrency does not check the balance, so the amount is held to what the player has: a
    // price of 300 with 250 left takes 250. A price of -1 takes nothing, though the upgrade is
    // still counted and reported below.
    const int amount = std::min(PlayerFunds::GetAmount<SoftCurrency>(), NextUpgradePrice(hero, stat));
    if (amount > 0) PlayerFunds::SpendCurrency<SoftCurrency>(fmt::format("Upgraded_{}_{}", hero->Name, stat), amount);

    const Ref<GameStatistics> statistics = GameStatistics::Instance();
    statistics->SetLoopsSinceStatUpgrade(0);
    statistics->SetStatUpgradesSinceLastHardCurrencySpawn(statistics->StatUpgradesSinceLastHardCurrencySpawn() + 1);
    TelemetryStatUpgrade(hero->Name, stat);
    MissionEvent::ForObject(fmt::format(fmt::runtime(UPGRADE_EVENT_DISPATCH_FORMAT), stat)).Dispatch();
}

void PlayerCarsDataManager::TelemetryStatUpgrade(const std::string& characterName, eStat stat) {
    // A boost upgrade sends no event here.
    if (stat == eStat::HEALTH) Telemetry::Character_Armour_Upgraded(characterName);
    if (stat == eStat::BLASTER) Telemetry::Character_Blaster_Upgraded(characterName);
}

void PlayerCarsDataManager::Evolve(Hero hero) {
    // A hero past its last evolve price pays nothing rather than being paid for evolving.
    PlayerFunds::SpendCurrency<HardCurrency>("Evolve_" + hero->Name, std::max(0, NextEvolvePrice(hero)));
    // The price above had to be taken first, as these upgrades move the hero on: at 5 levels per
    // evolution, level 4 becomes 5 and evolution 0 becomes 1. Passing false skips the soft
    // currency payment, its statistics and its mission event, but each stat still adds one to the
    // upgrade count.
    for (const eStat stat : EnumValues<eStat>()) UpgradeStat(hero, stat, false);

    Telemetry::Character_Evolved(hero->Name);
    // The levels are already raised, so this is the new evolution, reported counting from 1.
    UserPropertyTracking::Instance()->CharacterEvolved(hero->Name, CurrentEvolutionLevel(hero) + 1);
}

void PlayerCarsDataManager::Evolve(eCars car) {
    const CarStatConfigData data = GetCarData(car);
    Evolve(data);
    // Only this overload tells the missions; calling the other one directly evolves the hero
    // without the event.
    MissionEvent::ForObject("CHARACTER_EVOLVED").Dispatch();
}

void PlayerCarsDataManager::SaveCarStatLevel(std::string_view carName, eStat stat, int evolutionLevel) {
    // Saves the first level of the evolution, whatever was there before: evolution 2 at 5 levels
    // each is level 10.
    SaveManager::Instance()->Save(LevelKey(carName, stat), evolutionLevel * m_Config->LevelCountPerEvolution);
}

void PlayerCarsDataManager::ResetCarStat(Hero hero, eStat stat) {
    // The upgrade count is shared by the hero's stats, so resetting one stat clears it for all of
    // them.
    SaveManager::Instance()->Save(UpgradeCountKey(hero->Name), 0);
    SaveCarStatLevel(hero->Name, stat, 0);
}

void PlayerCarsDataManager::ResetCloudKeys() {
    for (const auto& [car, data] : m_Config->Cars) {
        // Once locked, the hero shows its start level again through StatLevel, and not the 0 saved
        // below.
        SaveManager::Instance()->Save(LockKey(data.Name), false);
        for (const eStat stat : EnumValues<eStat>()) SaveCarStatLevel(data.Name, stat, 0);
    }
}

// ---- Stats for the run ----

CarStats PlayerCarsDataManager::GetCarStats(eCars car) const {
    const Hero hero = GetCarData(car);
    return {CurrentHealthData(hero), CurrentBlasterData(hero), CurrentBoostData(hero)};
}

CarStats PlayerCarsDataManager::GetNextLevelCarStats(eCars car) const {
    const Hero hero = GetCarData(car);
    CarStats stats = GetCarStats(car);
    // Only the curve points move on to the next level. Health, damage and durations remain those
    // of the current level, and a point is -1 when there is no next level.
    stats.HealthData.Level = EntryAt(hero->HealthLevels, StatLevel(hero, eStat::HEALTH) + 1);
    stats.WeaponData.Level = EntryAt(hero->BlasterLevels, StatLevel(hero, eStat::BLASTER) + 1);
    stats.BoostData.Level = EntryAt(hero->BoostLevels, StatLevel(hero, eStat::BOOST) + 1);
    return stats;
}

HealthData PlayerCarsDataManager::CurrentHealthData(Hero hero) const {
    const int level = StatLevel(hero, eStat::HEALTH);
    // A health of -1 marks a level without an entry, which sets it apart from a real value of 0.
    if (!IsIndexOf(hero->HealthLevels, level)) return {.Health = -1};
    // The lookup has two steps: the stat level picks a point from the hero's own table, and the
    // point picks a value from the curve that all heroes share. With HealthLevels 0, 5, 12, level
    // 1 reads the curve at point 5.
    const int point = hero->HealthLevels[level];
    return {static_cast<float>(point), GetStatValueInPattern(m_Config->HealthPattern, point)};
}

WeaponData PlayerCarsDataManager::CurrentBlasterData(Hero hero) const {
    const int level = StatLevel(hero, eStat::BLASTER);
    // StatLevel caps by HealthLevels only, so a shorter BlasterLevels can still be overrun. The
    // zero damage returned then makes GetDifficulty answer HARD.
    if (!IsIndexOf(hero->BlasterLevels, level)) return {};
    const int point = hero->BlasterLevels[level];

    const BoostConfig::sBoostConfig& boosts = BoostConfig::Get();
    const Ref<BoostDataManager> levels = BoostDataManager::Instance();
    // Damage follows the hero's blaster level, while the durations depend on the pickup and are
    // the same for every hero.
    return {.Level = static_cast<float>(point),
            .BlasterDPS = GetStatValueInPattern(m_Config->BlasterDamagePattern, point),
            .TriShotArmsDPS = GetStatValueInPattern(m_Config->TriShotArmsDamagePattern, point),
            .TriShotDuration = levels->AtLevel(boosts.TriShotDuration, ePickup::TRI_SHOT_PICKUP),
            .HommingMissileDPS = GetStatValueInPattern(m_Config->HommingDamagePattern, point),
            .HommingMissileDuration = levels->AtLevel(boosts.HomingDuration, ePickup::HOMING_PICKUP),
            .LaserDPS = GetStatValueInPattern(m_Config->LaserDamagePattern, point),
            .LaserDuration = levels->AtLevel(boosts.LaserDuration, ePickup::LASER_PICKUP)};
}

BoostData PlayerCarsDataManager::CurrentBoostData(Hero hero) const {
    const int stat = StatLevel(hero, eStat::BOOST);
    if (!IsIndexOf(hero->BoostLevels, stat)) return {};
    // This point is passed on only as Level; the other values come from the boost configuration
    // and do not vary with the hero.
    const int level = hero->BoostLevels[stat];

    const BoostConfig::sBoostConfig& boosts = BoostConfig::Get();
    const Ref<BoostDataManager> levels = BoostDataManager::Instance();
    return {.Level = static_cast<float>(level),
            .MagnetDuration = levels->AtLevel(boosts.MagnetDuration, ePickup::MAGNET_PICKUP),
            .MagnetRadius = levels->AtLevel(boosts.MagnetRadius, ePickup::MAGNET_PICKUP),
            .ShieldDuration = levels->AtLevel(boosts.ShieldDuration, ePickup::SHIELD_PICKUP),
            .Repair = levels->AtLevel(boosts.RepairValue, ePickup::REPAIR_PICKUP)};
}

MinMaxFloat PlayerCarsDataManager::CarSpeeds() const {
    // Each speed falls back on its own, so a document may set one and leave the other at zero.
    return {m_Config->StartingCarSpeed > 0 ? m_Config->StartingCarSpeed : DEFAULT_START_CAR_SPEED,
            m_Config->MaxCarSpeed > 0 ? m_Config->MaxCarSpeed : DEFAULT_MAX_CAR_SPEED};
}
