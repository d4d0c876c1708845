#pragma once

#include "game/meta/economy/currency/Currencies.h"
#include "game/meta/economy/heroes/CarUtilities.h"
#include "persistence/config/FilterableConfiguration.h"

/// The weighted tables that a free crate is drawn from, and the record that describes any crate.
class CrateConfig final : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    /// Where a crate comes from, which chooses its title and its telemetry label.
    enum class eCrateType { GENERIC, AD, MISSION, EVENT, BOSS };
    friend ENGINE_ENUM(eCrateType, GENERIC, AD, MISSION, EVENT, BOSS);

    enum class VisualType { SMALL, NORMAL, LUCKY, DROSK, EVENT };
    friend ENGINE_ENUM(VisualType, SMALL, NORMAL, LUCKY, DROSK, EVENT);

    struct sRewardInfo {
        int HardCurrency = 0;
        int SoftCurrency = 0;
        int Fuel = 0;
        ePickup Upgrade = ePickup::NONE;  // the power-up whose level rises by one
        eCrateType CrateType = eCrateType::GENERIC;
        int HardCurrencyBonus = 0;  // collected in the run, and paid on top
        int SoftCurrencyBonus = 0;

        /// With its bonus.
        int Total(eCurrencies currency) const;
        bool operator==(const sRewardInfo&) const = default;
    };

    struct WeightedRewardInfo {
        float Weight = 0;
        VisualType Visual = VisualType::NORMAL;
        sRewardInfo RewardInfo;

        bool operator==(const WeightedRewardInfo&) const = default;
    };
    using CrateTable = std::vector<WeightedRewardInfo>;

    /// The document's keys.
    struct SerializationKeys {
        static constexpr const char* AD_CRATES = "AdCrates";
        static constexpr const char* WEIGHT = "Weight";
        static constexpr const char* VISUAL_TYPE = "VisualType";
        static constexpr const char* HARD_CURRENCY = "HardCurrency";
        static constexpr const char* SOFT_CURRENCY = "SoftCurrency";
        static constexpr const char* FUEL = "Fuel";
        static constexpr const char* BOOST_UPGRADE = "BoostUpgrade";
    };

    /// A currency that is left out means none. Anything but an object is logged and gives an empty reward.
    static sRewardInfo ParseRewardInfo(const Engine::Value& entry);

    std::string Key() const override { return "CrateConfig"; }
    /// By boss difficulty level, from 0.
    const std::vector<CrateTable>& WeightedAdCrateRewards() const { return m_WeightedAdCrateRewards; }
    /// Replaces every table with those of the document's top-level table. A table that cannot be read leaves the
    /// tables as they were.
    void ParseConfig(const Engine::Table& table);

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;

    std::vector<CrateTable> m_WeightedAdCrateRewards;
};
