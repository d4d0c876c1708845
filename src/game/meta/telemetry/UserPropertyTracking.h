/*
 * Declares the single tracker that game code calls at upsells, fuel run-outs, runs, fights and
 * rewards, along with the keys it uses. Many keys name both a save entry and a published property,
 * so changing one abandons the value saved under the old text. Start and end calls work in pairs
 * through shared start times, and averages depend on counts written by earlier calls.
 */
#pragma once

#include <string>

#include "core/patterns/Singleton.h"
#include "engine/base/DateTime.h"
#include "game/meta/economy/currency/Funds.h"

/// Keeps the player's statistics in the saves and publishes them as user properties, mostly under the same keys.
class UserPropertyTracking final : public Singleton<UserPropertyTracking> {
public:
    /// Save and user-property keys; "{0}" is the name of a boss, a power-up, a hero or an event.
    struct Properties {
        // The three balances are published at launch and are not saved under these keys.
        static constexpr std::string_view COUNT_SOFT_CURRENCY = "count.coins";
        static constexpr std::string_view COUNT_HARD_CURRENCY = "count.crystals";
        static constexpr std::string_view COUNT_FUEL = "count.vitrel";
        // Counts falls in the soft currency balance.
        static constexpr std::string_view COUNT_SOFT_IAP = "count.softiap";
        static constexpr std::string_view COUNT_HARD_IAP = "count.hardiap";
        // Saved only; it is the flag that stops the upsell timer.
        static constexpr std::string_view UPSELL_SEEN = "upsellseen";
        // Saved as a number of seconds but published as a clock text.
        static constexpr std::string_view TIMER_UPSELL_SEEN = "timer.upsellseen";
        // Shapes a value, not a key: {0} is the hero's name and {1} the level counted from 1.
        static constexpr std::string_view BOSS_FIGHT_CHARACTER_FORMAT = "{0}.{1}";
        // Also the divisor for both currency averages, so it must be raised once per run.
        static constexpr std::string_view BOSS_NUM_RUNS = "{0}.totalruns";
        static constexpr std::string_view BOSS_RUN_AVG_LENGTH = "{0}.avgrunlength";
        static constexpr std::string_view BOSS_NUM_FIGHTS = "{0}.totalfights";
        static constexpr std::string_view BOSS_FIGHT_AVG_LENGTH = "{0}.avgfightlength";
        static constexpr std::string_view BOSS_DEFEATED = "boss.defeated";
        static constexpr std::string_view BOSS_PLAYER_DEATHS = "{0}.playerdeaths";
        static constexpr std::string_view BOSS_PLAYER_CONTINUE = "{0}.playercontinues";
        // Saved unrounded and published with one decimal.
        static constexpr std::string_view BOSS_AVERAGE_SOFT_CURRENCY = "{0}.avgsoftcurrency";
        static constexpr std::string_view BOSS_AVERAGE_HARD_CURRENCY = "{0}.avghardcurrency";
        static constexpr std::string_view BOOST_UPGRADED = "{0}.level";
        // Published only while no status is held yet, and not saved.
        static constexpr std::string_view AD_INITIAL_GROUP = "ad.intialgroup";
        static constexpr std::string_view AD_CURRENT_GROUP = "ad.currentgroup";
        static constexpr std::string_view AD_TIMES_CHANGED_GROUP = "ad.timeschanged";
        static constexpr std::string_view FUEL_EMPTY = "fuel.empty";
        // Saved only, to tell whether the next run-out falls on the same day.
        static constexpr std::string_view FUEL_EMPTY_TIMESTAMP = "fuel.empty.timestamp";
    };
    // Two digits for each part, padded with zeros.
    static constexpr std::string_view TIMESTAMP_FORMAT = "{0:D2}:{1:D2}:{2:D2}";

    // Calls after the first have no effect, in later sessions too, because the flag is saved.
    void UpsellSeen();
    // The level is published exactly as given, under the hero's name as key.
    void CharacterEvolved(const std::string& characterName, int level);
    void EventTierCompleted(const std::string& eventName, int tier);
    void AdWatcherStatusUpdated(const std::string& status);
    void FuelDepleted();
    void UpgradeBoost(const std::string& boostName, int level);

    // Call this before RunEnded, which measures from the time stored here.
    void RunStarted();
    void RunEnded(const std::string& bossName);
    /// After RunEnded, which counts the run.
    void RewardGiven(const std::string& bossName, int softCurrencyCollected, int hardCurrencyCollected);
    /// The level counts from 0.
    void BossFightStarted(const std::string& bossName, const std::string& characterName, int characterLevel);
    // Adds to the fight count and average only; the run's own figures wait for RunEnded.
    void BossFightEnded(const std::string& bossName);
    void BossDefeated(const std::string& bossName);
    void OnPlayerDeath(const std::string& bossName);
    void OnPlayerContinue(const std::string& bossName);

    /// The saved counters: each setter saves at once.
    int SoftPurchaseCount() const { return m_SoftPurchaseCount; }
    // Saves without publishing; the balance handler pushes the property itself.
    void SetSoftPurchaseCount(int count);
    int HardPurchaseCount() const { return m_HardPurchaseCount; }
    void SetHardPurchaseCount(int count);
    bool HasSeenUpsell() const { return m_HasSeenUpsell; }
    void SetHasSeenUpsell(bool hasSeen);
    const std::string& CurrentAdWatchStatus() const { return m_CurrentAdWatchStatus; }
    void SetCurrentAdWatchStatus(std::string status);
    int NumberOfAdWatchStatusSwitches() const { return m_NumberOfAdWatchStatusSwitches; }
    void SetNumberOfAdWatchStatusSwitches(int count);
    int NumberFuelDepleted() const { return m_NumberFuelDepleted; }
    void SetNumberFuelDepleted(int count);
    /// Saved as its short date in the player's language.
    Engine::DateTime LastFuelDepletionTimestamp() const { return m_LastFuelDepletionTimestamp; }
    void SetLastFuelDepletionTimestamp(Engine::DateTime timestamp);

    /// Hours (of the day), minutes and seconds.
    static std::string GetTimeStamp(float seconds);

private:
    void Initialize() override;
    void LoadUserProperties();
    void SetLaunchProperties();
    void SetCharacterLevelProperties();
    void SetQuitProperties();
    void OnSoftCurrencyChanged(TavixStudios::VirtualCurrencies::IFunds* funds);
    void OnHardCurrencyChanged(TavixStudios::VirtualCurrencies::IFunds* funds);
    void UpdateAverageRunTime(float newRunTime, const std::string& numRunsKey, const std::string& avgRunTimeKey);
    void UpdateAverageCurrencyValue(int amountCollected, const std::string& numRunsKey,
                                    const std::string& avgAmountCollectedKey);
    void OnApplicationQuit();

    // The balances at the last change, which a new amount must fall below to count as a purchase.
    float m_PreviousSoftCurrencyFunds = 0.0f;
    float m_PreviousHardCurrencyFunds = 0.0f;
    float m_RunStartTime = 0.0f;
    // Set at launch and used to measure this session's share of the time to the first upsell.
    Engine::DateTime m_ApplicationStartTime;
    // In seconds, added up over sessions until the first upsell.
    float m_TimeToFirstUpsell = 0.0f;
    int m_SoftPurchaseCount = 0;
    int m_HardPurchaseCount = 0;
    bool m_HasSeenUpsell = false;
    // Empty until a first status is reported, which is how the initial group is recognised.
    std::string m_CurrentAdWatchStatus;
    int m_NumberOfAdWatchStatusSwitches = 0;
    int m_NumberFuelDepleted = 0;
    // The earliest date matches no real day, so the first run-out starts a count at 1.
    Engine::DateTime m_LastFuelDepletionTimestamp = Engine::DateTime::MinValue;
    float m_FightStartTime = 0.0f;  // a fight's own start, so that a run keeps its whole length
};
