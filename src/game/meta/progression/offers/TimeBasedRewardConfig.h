#pragma once

#include "engine/base/OrderedMap.h"

#include "persistence/config/FilterableConfiguration.h"

/// The free gift of every few hours: its wait, and its amounts for each boss difficulty level.
class TimeBasedRewardConfig final : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr float TIME_IN_HOURS = 5;
    static constexpr float EXTRA_REWARD_MULTIPIER = 2;

    enum class eRewardLevel { NONE, LOW, MEDIUM, HIGH };
    friend ENGINE_ENUM(eRewardLevel, NONE, LOW, MEDIUM, HIGH);

    struct sTimeBasedRewardInfo {
        bool operator==(const sTimeBasedRewardInfo&) const = default;

        int HardCurrency = 0;
        int SoftCurrency = 0;
    };

    /// Stands as a key: equal entries of one level are one.
    struct eWeightedRewardInfo {
        bool operator==(const eWeightedRewardInfo&) const = default;

        float Weight = 1;
        eRewardLevel RewardLevel = eRewardLevel::NONE;
        sTimeBasedRewardInfo RewardInfo{1, 1};
    };

    std::string Key() const override { return "TimeBasedRewardConfig"; }
    /// The level's first MEDIUM entry, or nothing. A level past the table takes the last.
    sTimeBasedRewardInfo GetReward(int difficultyLevel) const;

    float TimeInHours = TIME_IN_HOURS;
    float ExtraRewardsMultiplier = EXTRA_REWARD_MULTIPIER;
    /// By boss difficulty level, each entry with its weight, in the document's order.
    Engine::OrderedMap<int, Engine::OrderedMap<eWeightedRewardInfo, float>> WeightedInformation;

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;
};
