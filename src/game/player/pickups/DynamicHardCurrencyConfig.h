#pragma once

#include "persistence/config/FilterableConfiguration.h"

/// How gems are rationed along the road.
class DynamicHardCurrencyConfig final : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    /// From the number of gems in a group of segments to its weight.
    using Weights = Engine::OrderedMap<int, float>;

    struct Tuning {
        static void Describe(Engine::Fields<Tuning>& fields);

        int SegmentGroupCount = 100;  // road units
        float BackupExtraHardCurrencyChance = 0.75f;
        int BackupExtraHardCurrencyAmount = 1;
        int StatUpgradeCount = 3;
        int CharacterPurchaseLoopCount = 5;  // kept with the document; no rule reads it
        int HardCurrencyPurchaseLoopCount = 5;
        int AdWatchLoopCount = 10;
        float MaxHoursSinceLastCrystal = 5.0f;  // kept with the document; no rule reads it
        Weights BasicHardCurrencyWeights{{1, 15}, {2, 40}, {3, 30}, {4, 10}, {5, 5}};
        Weights MadeStatUpgradeCurrencyWeights{{2, 10}, {3, 50}, {4, 35}, {5, 10}};
        Weights MadePurchaseCurrencyWeights{{2, 10}, {3, 50}, {4, 35}, {5, 10}};
        Weights AdWatchCurrencyWeights{{0, 10}, {1, 45}, {2, 30}, {3, 15}};
    };

    std::string Key() const override { return "DynamicHardCurrencyConfig"; }
    const Tuning& Data() const { return m_Data; }

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;

    Tuning m_Data;
};
