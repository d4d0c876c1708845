#pragma once

#include "persistence/config/FilterableConfiguration.h"

namespace TavixStudios::Velkar::Configs {

/// What it costs to have a backup hero continue the run.
enum class eBackupUpsellType { AD, HARD_CURRENCY, BOTH };
ENGINE_ENUM(eBackupUpsellType, AD, HARD_CURRENCY, BOTH);

struct UpsellData {
    static void Describe(Engine::Fields<UpsellData>& fields);

    int LoopsBetweenCharacterUpsell = 0;
    int LoopsBetweenBackupUpsell = 0;
    int LoopsAfterCharacterUnlockForBackupUpsell = 0;
    float HoursAfterCharacterUnlockForBackupUpsell = 0;  // after which the count above no longer matters
    int HardCurrencyToSoftCurrencyRatio = 0;             // coins to a gem, for comparing prices
    int LoopsSinceAdPromptForFreeCrate = 0;
    int MaxFreeCrateAdsPerSession = 0;  // below 1: no limit
    eBackupUpsellType BackupContinueType = eBackupUpsellType::AD;
    int BackupContinueADFrequencyMinutes = 0;
    int LoopsBetweenForcedAds = 0;
    int MaxPostEvolveUpsell = 0;  // read with the document; no rule uses it
};

class UpsellConfiguration final : public Configurations::Filtering::FilterableConfiguration {
public:
    std::string Key() const override { return "Upsell"; }

    UpsellData UpsellConfigData;

private:
    void LoadFromJsonFile(const JsonUtilities::JSONFile& document) override;
};

}  // namespace TavixStudios::Velkar::Configs
