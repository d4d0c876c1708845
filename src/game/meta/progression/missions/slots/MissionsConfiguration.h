#pragma once

#include "game/meta/economy/currency/Currencies.h"
#include "game/meta/progression/missions/model/MissionData.h"
#include "persistence/config/FilterableConfiguration.h"

namespace TavixStudios::Velkar::Configs {

/// The tables by tier and by boss go on with their last entry. The list must not be empty.
template <class T>
T AtOrLast(const std::vector<T>& list, int index) {
    return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

struct RewardGroup {
    static void Describe(Engine::Fields<RewardGroup>& fields);

    std::string Key;
    std::vector<int> Rewards;                     // by tier; coins name a row of the lookup
    std::vector<eCurrencies> RewardCurrencyKeys;  // by tier
};

struct CoinRewardLookupList {
    static void Describe(Engine::Fields<CoinRewardLookupList>& fields);

    std::vector<int> ValuesAtBossIndex;  // the first identifies the row
};

struct MissionsConfigurationData {
    struct Reward {
        eCurrencies currency = eCurrencies::SOFT_CURRENCY;
        int amount = 0;
    };

    static void Describe(Engine::Fields<MissionsConfigurationData>& fields);

    /// A group that is missing or empty is logged, and pays nothing.
    Reward GetReward(std::string_view groupKey, int tier, int bossIndex) const;

    std::vector<float> MissionHoursInterval;  // the cooldown of each timer
    std::vector<int> UnlockProbabilityTiers;  // the weight of each tier
    std::vector<RewardGroup> RewardGroups;
    std::vector<MissionData> Missions;
    std::vector<CoinRewardLookupList> CoinRewardLookup;
    int MaxMissionSkipsPerSession = 0;  // below 1: no limit
};

class MissionsConfiguration final : public Configurations::Filtering::FilterableConfiguration {
public:
    std::string Key() const override { return "Missions"; }

    MissionsConfigurationData Data;

private:
    void LoadFromJsonFile(const JsonUtilities::JSONFile& document) override;
};

}  // namespace TavixStudios::Velkar::Configs
