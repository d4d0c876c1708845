/*
 * Fills the fuel rules from a JSON document. Describe ties names in the document to members of
 * FuelConfig, and LoadFromJsonFile has the converter build a whole set of rules through those ties
 * and stores it in ActiveConfig, where the refill, the countdown and the refill offer read it.
 */
#include "game/meta/progression/fuel/FuelConfiguration.h"

#include "persistence/json/JsonConvert.h"

using namespace Engine;

namespace TavixStudios::Velkar::Configs {

// The strings must match the document's keys. They are independent of the member names, so a
// member can be renamed without touching the data.
void FuelConfig::Describe(Fields<FuelConfig>& fields) {
    fields.Optional("RefillIntervalInMinutes", &FuelConfig::RefillIntervalInMinutes);
    fields.Optional("InventoryCapacity", &FuelConfig::InventoryCapacity);
    fields.Optional("CostPerRun", &FuelConfig::CostPerRun);
    fields.Optional("RefillHardCurrencyCost", &FuelConfig::RefillHardCurrencyCost);
    fields.Optional("RefillAmountWithHardCurrency", &FuelConfig::RefillAmountWithHardCurrency);
    fields.Optional("RefillAmountWithAd", &FuelConfig::RefillAmountWithAd);
    fields.Optional("LowPriorityThresholdTriggerAd", &FuelConfig::LowPriorityThresholdTriggerAd);
    fields.Optional("HighPriorityThresholdTriggerAd", &FuelConfig::HighPriorityThresholdTriggerAd);
    fields.Optional("FasterRefillInPercentage", &FuelConfig::FasterRefillInPercentage);
    fields.Optional("FasterRefillDuration", &FuelConfig::FasterRefillDuration);
    fields.Optional("FasterFuelAdIntervalHours", &FuelConfig::FasterFuelAdIntervalHours);
    fields.Optional("EmptyFuelAdIntervalHours", &FuelConfig::EmptyFuelAdIntervalHours);
    fields.Optional("RefillThreshold", &FuelConfig::RefillThreshold);
    fields.Optional("RefillAmountByTime", &FuelConfig::RefillAmountByTime);
    fields.Optional("WatchAdReward", &FuelConfig::WatchAdReward);
    fields.Optional("HardCurrencyFuelPurchaseForUpsell", &FuelConfig::HardCurrencyFuelPurchaseForUpsell);
}

// The assignment replaces the whole struct, so no rule of an earlier document is left over.
void FuelConfiguration::LoadFromJsonFile(const JsonUtilities::JSONFile& document) {
    ActiveConfig = JsonUtilities::JsonConvert::Deserialize<FuelConfig>(document.ToJson());
}

}  // namespace TavixStudios::Velkar::Configs
