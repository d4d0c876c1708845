/*
 * Supplies the numbers that decide how many gems a stretch of road gets. The record starts from
 * Defaults, a document's values are read over them under the names in SerializationKeys, and
 * Data() hands out the result. HardCurrencySpawnController reads it while the run goes on: it
 * picks one of the four weight tables, draws a gem count from it and compares the player's
 * statistics with the thresholds.
 */
#pragma once

#include "persistence/config/FilterableConfiguration.h"

/// How gems are rationed along the road.
class DynamicHardCurrencyConfig final : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    /// From the number of gems in a group of segments to its weight.
    using Weights = Engine::OrderedMap<int, float>;

    /// The document's keys.
    struct SerializationKeys {
        static constexpr const char* FILENAME = "DynamicHardCurrencyConfig";
        static constexpr const char* SEGMENT_GROUP_COUNT = "SegmentGroupCount";
        static constexpr const char* BACKUP_EXTRA_HARD_CURRENCY_CHANCE = "CallForBackupHardCurrencyChance";
        static constexpr const char* BACKUP_EXTRA_HARD_CURRENCY_AMOUNT = "CallForBackupHardCurrencyAmount";
        static constexpr const char* STAT_UPGRADE_COUNT = "StatUpgradeCount";
        static constexpr const char* CHARACTER_PURCHASE_LOOP_COUNT = "CharacterPurchaseLoopCount";
        static constexpr const char* HARD_CURRENCY_PURCHASE_LOOP_COUNT = "HardCurrencyPurchaseLoopCount";
        static constexpr const char* AD_WATCH_LOOP_COUNT = "AdWatchLoopCount";
        static constexpr const char* MAX_HOURS_SINCE_LAST_CRYSTAL = "MaxHoursSinceLastCrystal";
        static constexpr const char* BASIC_WEIGHTS = "BasicWeights";
        static constexpr const char* STAT_UPGRADE_WEIGHTS = "StatUpgradeWeights";
        static constexpr const char* PURCHASE_WEIGHTS = "PurchaseWeights";
        static constexpr const char* AD_WATCH_WEIGHTS = "AdWatchWeights";
    };

    /// What a record holds before it reads a document, and for each key that a document leaves out.
    struct Defaults {
        // Compared with the summed lengths of spawned segments, so it measures a distance and not
        // a number of segments.
        static constexpr int SEGMENT_GROUP_COUNT = 100;  // road units
        // A random value below this grants the extra gems, so 0.75 means about three calls in
        // four.
        static constexpr float BACKUP_EXTRA_HARD_CURRENCY_CHANCE = 0.75f;
        static constexpr int BACKUP_EXTRA_HARD_CURRENCY_AMOUNT = 1;
        // At least this many upgrades since the last gem spawned are needed for the upgrade table.
        static constexpr int STAT_UPGRADE_COUNT = 3;
        static constexpr int CHARACTER_PURCHASE_LOOP_COUNT = 5;
        // Inclusive: with 5, a purchase made 0 to 5 loops ago still selects the purchase table.
        static constexpr int HARD_CURRENCY_PURCHASE_LOOP_COUNT = 5;  // runs
        // Reached from below: 9 loops without ads keep the basic table, 10 select the ad table.
        static constexpr int AD_WATCH_LOOP_COUNT = 10;               // runs
        static constexpr float MAX_HOURS_SINCE_LAST_CRYSTAL = 5.0f;
        // The weights sum to 100, so drawn in proportion they give two gems in 40 draws of 100,
        // and 2.5 gems on average.
        static Weights BasicHardCurrencyWeights() { return {{1, 15}, {2, 40}, {3, 30}, {4, 10}, {5, 5}}; }
        // With no entry below two, a draw from this table adds at least two gems to the pool.
        static Weights MadeStatUpgradeCurrencyWeights() { return {{2, 10}, {3, 50}, {4, 35}, {5, 10}}; }
        static Weights MadePurchaseCurrencyWeights() { return {{2, 10}, {3, 50}, {4, 35}, {5, 10}}; }
        // The one default table with an entry for zero, so a group may add nothing. The average is
        // 1.5 gems.
        static Weights AdWatchCurrencyWeights() { return {{0, 10}, {1, 45}, {2, 30}, {3, 15}}; }
    };

    struct Tuning {
        static void Describe(Engine::Fields<Tuning>& fields);

        int SegmentGroupCount = Defaults::SEGMENT_GROUP_COUNT;
        float BackupExtraHardCurrencyChance = Defaults::BACKUP_EXTRA_HARD_CURRENCY_CHANCE;
        int BackupExtraHardCurrencyAmount = Defaults::BACKUP_EXTRA_HARD_CURRENCY_AMOUNT;
        int StatUpgradeCount = Defaults::STAT_UPGRADE_COUNT;
        int CharacterPurchaseLoopCount = Defaults::CHARACTER_PURCHASE_LOOP_COUNT;  // kept with the document, unread
        int HardCurrencyPurchaseLoopCount = Defaults::HARD_CURRENCY_PURCHASE_LOOP_COUNT;
        int AdWatchLoopCount = Defaults::AD_WATCH_LOOP_COUNT;
        float MaxHoursSinceLastCrystal = Defaults::MAX_HOURS_SINCE_LAST_CRYSTAL;  // kept with the document, unread
        Weights BasicHardCurrencyWeights = Defaults::BasicHardCurrencyWeights();
        Weights MadeStatUpgradeCurrencyWeights = Defaults::MadeStatUpgradeCurrencyWeights();
        Weights MadePurchaseCurrencyWeights = Defaults::MadePurchaseCurrencyWeights();
        Weights AdWatchCurrencyWeights = Defaults::AdWatchCurrencyWeights();
    };

    std::string Key() const override { return SerializationKeys::FILENAME; }
    // The reference points into this record, so a caller that must keep a value beyond the next
    // parse has to copy it, as the spawn controller does with its chosen table.
    const Tuning& Data() const { return m_Data; }
    /// Every key that the table leaves out takes its default.
    void ParseConfig(const Engine::Table& table);

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;

    Tuning m_Data;
};
