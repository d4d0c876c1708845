/*
 * Reads the pacing rules for offers and advertisements from a JSON document into UpsellData, which
 * UpsellController consults before it opens certain offers or chooses how a backup continue is
 * paid.
 */
#include "game/meta/progression/offers/UpsellConfiguration.h"

#include "persistence/json/JsonConvert.h"

using namespace Engine;

namespace TavixStudios::Velkar::Configs {

// The strings are the document's keys: a member may be renamed freely, but a changed string no
// longer finds its value.
void UpsellData::Describe(Fields<UpsellData>& fields) {
    fields.Optional("LoopsBetweenCharacterUpsell", &UpsellData::LoopsBetweenCharacterUpsell);
    fields.Optional("LoopsBetweenBackupUpsell", &UpsellData::LoopsBetweenBackupUpsell);
    fields.Optional("LoopsAfterCharacterUnlockForBackupUpsell", &UpsellData::LoopsAfterCharacterUnlockForBackupUpsell);
    fields.Optional("HoursAfterCharacterUnlockForBackupUpsell", &UpsellData::HoursAfterCharacterUnlockForBackupUpsell);
    fields.Optional("HardCurrencyToSoftCurrencyRatio", &UpsellData::HardCurrencyToSoftCurrencyRatio);
    fields.Optional("LoopsSinceAdPromptForFreeCrate", &UpsellData::LoopsSinceAdPromptForFreeCrate);
    fields.Optional("MaxFreeCrateAdsPerSession", &UpsellData::MaxFreeCrateAdsPerSession);
    fields.Optional("BackupContinueType", &UpsellData::BackupContinueType);
    fields.Optional("BackupContinueADFrequencyMinutes", &UpsellData::BackupContinueADFrequencyMinutes);
    fields.Optional("LoopsBetweenForcedAds", &UpsellData::LoopsBetweenForcedAds);
    fields.Optional("MaxPostEvolveUpsell", &UpsellData::MaxPostEvolveUpsell);
}

void UpsellConfiguration::LoadFromJsonFile(const JsonUtilities::JSONFile& document) {
    // The whole structure is replaced, so no value of an earlier load survives in it.
    UpsellConfigData = JsonUtilities::JsonConvert::Deserialize<UpsellData>(document.ToJson());
}

}  // namespace TavixStudios::Velkar::Configs
