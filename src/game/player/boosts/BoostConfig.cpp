/*
 * Maps the power-ups' JSON tuning onto sBoostConfig and gives the game access to the loaded
 * values. The strings are the keys looked up in the data, so renaming a member is harmless but
 * changing a string is not.
 */
#include "game/player/boosts/BoostConfig.h"

#include "game/foundation/configs/ConfigLoader.h"

using namespace Engine;

void BoostConfig::sCostTuple::Describe(Fields<sCostTuple>& fields) {
    // The spelling of this key is part of the data format.
    fields.Optional("CurencyType", &sCostTuple::CurencyType);
    fields.Optional("Cost", &sCostTuple::Cost);
}

void BoostConfig::sBoostConfig::Describe(Fields<sBoostConfig>& fields) {
    fields.Optional("HomingRules", &sBoostConfig::HomingRules);
    fields.Optional("OnStartUnlockedBoosts", &sBoostConfig::OnStartUnlockedBoosts);
    fields.Optional("ShieldDuration", &sBoostConfig::ShieldDuration);
    fields.Optional("MagnetDuration", &sBoostConfig::MagnetDuration);
    fields.Optional("MagnetRadius", &sBoostConfig::MagnetRadius);
    fields.Optional("DamageDuration", &sBoostConfig::DamageDuration);
    fields.Optional("DamageMultiplier", &sBoostConfig::DamageMultiplier);
    fields.Optional("ScoreDuration", &sBoostConfig::ScoreDuration);
    fields.Optional("ScoreMultiplier", &sBoostConfig::ScoreMultiplier);
    fields.Optional("RepairValue", &sBoostConfig::RepairValue);
    fields.Optional("TriShotDuration", &sBoostConfig::TriShotDuration);
    fields.Optional("LaserDuration", &sBoostConfig::LaserDuration);
    fields.Optional("HomingDuration", &sBoostConfig::HomingDuration);
    fields.Optional("HomingRate", &sBoostConfig::HomingRate);
    fields.Optional("UpgradeCosts", &sBoostConfig::UpgradeCosts);
}

// Refers to the live configuration, which a later load overwrites in place. Copy a value that must
// stay fixed, as BoostController::Initialize does.
const BoostConfig::sBoostConfig& BoostConfig::Get() {
    return ConfigLoader::Instance()->GetBoostConfig()->ActiveConfig();
}

void BoostConfig::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) {
    // The assignment resets the configuration before the fields are read into it, so a field that
    // the new document leaves out gets its default and not the value of an earlier load.
    FromValue(document.Values(), m_ActiveConfig = {});
}
