#include "game/player/pickups/DynamicHardCurrencyConfig.h"

void DynamicHardCurrencyConfig::Tuning::Describe(Engine::Fields<Tuning>& fields) {
    fields.Optional("SegmentGroupCount", &Tuning::SegmentGroupCount);
    fields.Optional("CallForBackupHardCurrencyChance", &Tuning::BackupExtraHardCurrencyChance);
    fields.Optional("CallForBackupHardCurrencyAmount", &Tuning::BackupExtraHardCurrencyAmount);
    fields.Optional("StatUpgradeCount", &Tuning::StatUpgradeCount);
    fields.Optional("CharacterPurchaseLoopCount", &Tuning::CharacterPurchaseLoopCount);
    fields.Optional("HardCurrencyPurchaseLoopCount", &Tuning::HardCurrencyPurchaseLoopCount);
    fields.Optional("AdWatchLoopCount", &Tuning::AdWatchLoopCount);
    fields.Optional("MaxHoursSinceLastCrystal", &Tuning::MaxHoursSinceLastCrystal);
    fields.Optional("BasicWeights", &Tuning::BasicHardCurrencyWeights);
    fields.Optional("StatUpgradeWeights", &Tuning::MadeStatUpgradeCurrencyWeights);
    fields.Optional("PurchaseWeights", &Tuning::MadePurchaseCurrencyWeights);
    fields.Optional("AdWatchWeights", &Tuning::AdWatchCurrencyWeights);
}

void DynamicHardCurrencyConfig::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) {
    Engine::FromValue(document.Values(), m_Data = {});
}
