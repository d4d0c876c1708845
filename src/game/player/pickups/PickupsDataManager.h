#pragma once

#include "core/patterns/Singleton.h"
#include "game/meta/economy/heroes/CarUtilities.h"
#include "persistence/config/FilterableConfiguration.h"

class PickupsConfig final : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    struct BundleInfo {
        static void Describe(Engine::Fields<BundleInfo>& fields);

        /// NONE for an unknown name.
        ePickup PickupEnumType() const;

        std::string PickupType;  // as in "SoftCurrencyPickup"
        int Min = 0;
        int Max = 0;  // excluded
    };

    struct PickupsConfigData {
        static void Describe(Engine::Fields<PickupsConfigData>& fields);

        int HardCurrencyPickupAmount = 0;
        int SoftCurrencyPickupAmount = 0;
        float BundleRespawnDropRate = 0.0f;  // the share of cleared obstacles that leave coins behind
        std::vector<BundleInfo> BundleDropRates;
    };

    static constexpr const char* DATA_SERVER_CLIENT_KEY = "Pickups";

    std::string Key() const override { return DATA_SERVER_CLIENT_KEY; }
    const PickupsConfigData& Data() const { return m_Data; }

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;

    PickupsConfigData m_Data;
};

class PickupsDataManager final : public Singleton<PickupsDataManager> {
public:
    const PickupsConfig::PickupsConfigData& PickupsConfigData() const { return m_Config->Data(); }
    void SetCurrentCarData(eCars currentCar);
    /// What one coin is worth to the hero on the road, which grows with its evolution.
    int GivenSoftCurrencyAmount() const;

private:
    void Initialize() override;

    Engine::Owned<PickupsConfig> m_Config;
    int m_CurrentCharacterEvolveLevel = 0;
};
