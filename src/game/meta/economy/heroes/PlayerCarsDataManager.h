#pragma once

#include <set>

#include "core/patterns/SingletonComponent.h"
#include "core/random/MinMax.h"
#include "game/meta/economy/currency/Currencies.h"
#include "game/meta/economy/heroes/CarStats.h"
#include "game/meta/economy/heroes/CarStatsConfiguration.h"

/// Each hero's lock and stat levels, what follows from them, and the three ways to progress: unlock, upgrade, evolve.
/// Nothing is cached: every answer comes from the saves and the current configuration.
class PlayerCarsDataManager final : public SingletonComponent<PlayerCarsDataManager> {
public:
    static constexpr float DEFAULT_START_CAR_SPEED = 15.0f;
    static constexpr float DEFAULT_MAX_CAR_SPEED = 32.0f;
    static constexpr const char* PREVIOUS_SELECTED_CHARACTER_KEY = "PREVIOUS_SELECTED_CHARACTER";
    /// The flag is true for a hero that is unlocked, whatever its name says. Saves depend on the name.
    static constexpr const char* CHARACTER_LOCK_SAVE_KEY = "{0}_IsLocked";
    static constexpr const char* UPGRADE_COUNT_SAVE_KEY = "UpgradeCount";
    static constexpr const char* CURRENT_LEVEL_SAVE_KEY = "CurrentLevel";
    static constexpr const char* UPGRADE_EVENT_DISPATCH_FORMAT = "{0}_UPGRADED";

    /// A hero, given by name or by its record.
    class Hero {
    public:
        Hero(eCars car) : m_Data(&Instance()->GetCarData(car)) {}
        Hero(const CarStatConfigData& data) : m_Data(&data) {}
        const CarStatConfigData* operator->() const { return m_Data; }

    private:
        const CarStatConfigData* m_Data;
    };

    Engine::Ref<CarStatsConfiguration> Config() const;
    /// Whether both the stats and the purchasing documents list the hero.
    bool IsConfigured(eCars car) const;
    /// Good until the configuration reloads. A hero that either document lacks gives an error and an empty record,
    /// except an owned hero that only the purchasing document lacks: it keeps its record, with one error.
    const CarStatConfigData& GetCarData(eCars car) const;

    bool HasUnlockedCharacter(Hero hero) const;
    bool HasUnlockedCharacter(eCars car) const;
    bool HasUnlockedAll() const;
    std::vector<eCars> GetAllUnlockedCars() const;
    int NumberOfCharactersUnlocked() const;
    int NumberOfUpgrades(Hero hero) const;
    int TotalNumberOfUpgrades() const;
    eCars PreviouslySelectedCharacter() const;
    void SetPreviouslySelectedCharacter(eCars car);

    /// Counted from 0. A locked hero is shown at the start of its starting evolution.
    int StatLevel(Hero hero, eStat stat) const;
    int StatLevelSum(Hero hero) const;
    /// Counted from 0. BOOST plays no part in it.
    int CurrentEvolutionLevel(Hero hero) const;
    int RankingScore(Hero hero) const;
    /// Prices are -1 past the end of their table.
    int NextUpgradePrice(Hero hero, eStat stat) const;
    int NextEvolvePrice(Hero hero) const;

    bool HasMaxedStatInEvolution(Hero hero, eStat stat) const;
    bool HasMaxedAllStatsInEvolution(Hero hero) const;
    bool HasMaxedStat(Hero hero, eStat stat) const;
    bool HasMaxedCharacter(Hero hero) const;
    bool CanEvolve(Hero hero) const;
    bool CanUpgradeStat(Hero hero, eStat stat) const;
    bool CanUnlock(Hero hero, eCars car) const;
    bool CanUnlock(eCars car) const;
    /// An unlock is tested against the hero's own currency, which may be soft. A hero without a price passes.
    bool HasRequiredCurrencyForPurchase(Hero hero, eCars car, HardCurrency::eHardCurrencyPurchaseType type) const;
    bool HasRequiredHardCurrency(eCars car, HardCurrency::eHardCurrencyPurchaseType type) const;

    /// The actions check nothing: ask CanUnlock, CanUpgradeStat, or CanEvolve and HasRequiredHardCurrency first.
    void UnlockCar(Hero hero, eCars car, bool spendCurrency);
    void UnlockCar(eCars car, bool spendCurrency);
    void UpgradeStat(Hero hero, eStat stat, bool spendFund);
    /// Only the form that names the hero tells the missions.
    void Evolve(Hero hero);
    void Evolve(eCars car);
    void SaveCarStatLevel(std::string_view carName, eStat stat, int evolutionLevel);
    void ResetCarStat(Hero hero, eStat stat);
    /// Locks every hero and takes its levels away. Upgrade counts stay.
    void ResetCloudKeys();
    /// Boost upgrades are not reported.
    static void TelemetryStatUpgrade(const std::string& characterName, eStat stat);

    CarStats GetCarStats(eCars car) const;
    /// The current values, with each Level that of the next upgrade, or -1.
    CarStats GetNextLevelCarStats(eCars car) const;
    HealthData CurrentHealthData(Hero hero) const;
    WeaponData CurrentBlasterData(Hero hero) const;
    BoostData CurrentBoostData(Hero hero) const;
    MinMaxFloat CarSpeeds() const;

private:
    void Initialize() override;
    void PayForUnlock(Hero hero, eCars car);
    void PayForUpgrade(Hero hero, eStat stat);

    Engine::Owned<CarStatsConfiguration> m_Config;
    CarStatConfigData m_NullCarStat;
    /// Owned heroes found missing from the purchasing document, reported once each.
    mutable std::set<eCars> m_ReportedUnpriced;
};
