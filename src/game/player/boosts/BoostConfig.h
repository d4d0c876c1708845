#pragma once

#include "game/meta/economy/currency/Currencies.h"
#include "persistence/config/FilterableConfiguration.h"

/// The power-ups' tuning.
class BoostConfig final : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    struct sCostTuple {
        static void Describe(Engine::Fields<sCostTuple>& fields);

        eCurrencies CurencyType = eCurrencies::SOFT_CURRENCY;
        int Cost = 0;
    };

    /// The lists of numbers are by level, entry 0 being the locked one; RepairValue's length sets the highest level.
    struct sBoostConfig {
        static void Describe(Engine::Fields<sBoostConfig>& fields);

        float HomingDotWeight() const { return HomingRules.size() > 0 ? HomingRules[0] : 5.0f; }
        float HomingDistanceWeight() const { return HomingRules.size() > 1 ? HomingRules[1] : 5.0f; }

        std::vector<float> HomingRules;
        std::vector<std::string> OnStartUnlockedBoosts;
        std::vector<float> ShieldDuration;
        std::vector<float> MagnetDuration;
        std::vector<float> MagnetRadius;
        std::vector<float> DamageDuration;
        std::vector<float> DamageMultiplier;
        std::vector<float> ScoreDuration;
        std::vector<float> ScoreMultiplier;
        std::vector<float> RepairValue;  // a share of the full health
        std::vector<float> TriShotDuration;
        std::vector<float> LaserDuration;
        std::vector<float> HomingDuration;
        std::vector<float> HomingRate;         // missiles a second
        std::vector<sCostTuple> UpgradeCosts;  // of going from that level to the next
    };

    static constexpr const char* DATA_SERVER_CLIENT_KEY = "BoostConfig";

    /// The game's.
    static const sBoostConfig& Get();

    std::string Key() const override { return DATA_SERVER_CLIENT_KEY; }
    const sBoostConfig& ActiveConfig() const { return m_ActiveConfig; }

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;

    sBoostConfig m_ActiveConfig;
};
