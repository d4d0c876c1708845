#pragma once

#include "persistence/config/FilterableConfiguration.h"

namespace TavixStudios::Velkar::Configs {

struct FuelConfig {
    static void Describe(Engine::Fields<FuelConfig>& fields);

    int RefillIntervalInMinutes = 0;  // for one unit; 0 never refills
    int InventoryCapacity = 0;
    int CostPerRun = 0;
    int RefillHardCurrencyCost = 0;
    int RefillAmountWithHardCurrency = 0;
    int RefillAmountWithAd = 0;
    int LowPriorityThresholdTriggerAd = 0;  // the exact balances at which a faster refill is offered
    int HighPriorityThresholdTriggerAd = 0;
    int FasterRefillInPercentage = 0;  // 50 is one and a half times as fast
    float FasterRefillDuration = 0;    // hours
    int FasterFuelAdIntervalHours = 0;
    int EmptyFuelAdIntervalHours = 0;
    // Read with the document; no rule uses them.
    int RefillThreshold = 0;
    int RefillAmountByTime = 0;
    int WatchAdReward = 0;
    int HardCurrencyFuelPurchaseForUpsell = 0;
};

class FuelConfiguration final : public Configurations::Filtering::FilterableConfiguration {
public:
    std::string Key() const override { return "Fuel"; }

    FuelConfig ActiveConfig;

private:
    void LoadFromJsonFile(const JsonUtilities::JSONFile& document) override;
};

}  // namespace TavixStudios::Velkar::Configs
