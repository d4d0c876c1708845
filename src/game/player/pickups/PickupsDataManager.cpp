/*
 * Loads the pickup amounts and works out what a coin gives. Initialize creates and loads the
 * record that the other methods read, while SetCurrentCarData stores the evolution level that
 * GivenSoftCurrencyAmount uses.
 */
#include "game/player/pickups/PickupsDataManager.h"

#include "core/tables/EnumExtensions.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/run/score/ScoreConfig.h"

using namespace Engine;

void PickupsConfig::BundleInfo::Describe(Fields<BundleInfo>& fields) {
    fields.Optional("PickupType", &BundleInfo::PickupType);
    fields.Optional("Min", &BundleInfo::Min);
    fields.Optional("Max", &BundleInfo::Max);
}

ePickup PickupsConfig::BundleInfo::PickupEnumType() const {
    // Parsed again at each call, so a lookup over the drop rates repeats this work.
    return TryParseEnum<ePickup>(TavixStudios::Extensions::EnumExtensions::AssetNameToEnum(PickupType))
        .value_or(ePickup::NONE);
}

void PickupsConfig::PickupsConfigData::Describe(Fields<PickupsConfigData>& fields) {
    fields.Optional("HardCurrencyPickupAmount", &PickupsConfigData::HardCurrencyPickupAmount);
    fields.Optional("SoftCurrencyPickupAmount", &PickupsConfigData::SoftCurrencyPickupAmount);
    fields.Optional("BundleRespawnDropRate", &PickupsConfigData::BundleRespawnDropRate);
    fields.Optional("BundleDropRates", &PickupsConfigData::BundleDropRates);
}

void PickupsConfig::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) {
    // Resetting first gives keys missing from this document their defaults instead of values from
    // the previous one.
    FromValue(document.Values(), m_Data = {});
}

void PickupsDataManager::Initialize() {
    m_Config = Create<PickupsConfig>();
    m_Config->Load();
}

void PickupsDataManager::SetCurrentCarData(eCars currentCar) {
    // A stored level: after the car evolves, this must be called again for the coin's worth to
    // follow.
    m_CurrentCharacterEvolveLevel = PlayerCarsDataManager::Instance()->CurrentEvolutionLevel(currentCar);
}

int PickupsDataManager::GivenSoftCurrencyAmount() const {
    const Ref<ScoreConfig> scores = ConfigLoader::Instance()->GetScoreConfig();
    // A multiplier of 3 and an amount of 5 give 30.
    return 2 * scores->GetCharacterSoftCurrencyMultiplier(m_CurrentCharacterEvolveLevel) *
           PickupsConfigData().SoftCurrencyPickupAmount;
}
