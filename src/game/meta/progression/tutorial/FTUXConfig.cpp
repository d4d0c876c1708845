/*
 * Maps the tutorial document onto sFTUXConfiguration: Describe ties each document name to a field,
 * and LoadFromJsonFile deserializes the whole document through that table.
 */
#include "game/meta/progression/tutorial/FTUXConfig.h"

#include "persistence/json/JsonConvert.h"

using namespace Engine;

namespace TavixStudios::Velkar::Configs {

// A field must be listed here to be read from the document; one that is only declared in the
// struct keeps its default.
void sFTUXConfiguration::Describe(Fields<sFTUXConfiguration>& fields) {
    fields.Optional("OnboardingStates", &sFTUXConfiguration::OnboardingStates);
    fields.Optional("StartingCharacter", &sFTUXConfiguration::StartingCharacter);
    fields.Optional("StartingCharacterStats", &sFTUXConfiguration::StartingCharacterStats);
    fields.Optional("StartingFuel", &sFTUXConfiguration::StartingFuel);
    fields.Optional("StartingSoftCurrency", &sFTUXConfiguration::StartingSoftCurrency);
    fields.Optional("StartingHardCurrency", &sFTUXConfiguration::StartingHardCurrency);
    fields.Optional("ForceSecondCharacterUnlock", &sFTUXConfiguration::ForceSecondCharacterUnlock);
    fields.Optional("ForcedSecondCharacter", &sFTUXConfiguration::ForcedSecondCharacter);
    fields.Optional("GiveFreeCurrencyForSecondCharacter", &sFTUXConfiguration::GiveFreeCurrencyForSecondCharacter);
    fields.Optional("FirstBossDamageOverride", &sFTUXConfiguration::FirstBossDamageOverride);
    fields.Optional("FirstBossHealthOverride", &sFTUXConfiguration::FirstBossHealthOverride);
    fields.Optional("FirstBossFightDurationBeforeForceEnd", &sFTUXConfiguration::FirstBossFightDurationBeforeForceEnd);
    fields.Optional("FirstBossMinHealthRatioBeforeForceEnd",
                    &sFTUXConfiguration::FirstBossMinHealthRatioBeforeForceEnd);
    fields.Optional("OnboardingMissions", &sFTUXConfiguration::OnboardingMissions);
}

void FTUXConfig::LoadFromJsonFile(const JsonUtilities::JSONFile& document) {
    // The whole struct is replaced, so changes made to the former one are lost. FTUXManager marks
    // the mission keys in place, and therefore has to mark them again after an update. If the
    // reading throws, the assignment does not happen and the former values stay.
    ActiveConfig = JsonUtilities::JsonConvert::Deserialize<sFTUXConfiguration>(document.ToJson());
}

}  // namespace TavixStudios::Velkar::Configs
