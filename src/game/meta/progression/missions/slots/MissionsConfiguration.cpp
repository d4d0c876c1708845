/*
 * Reads the missions' configuration from JSON and works out what a reward group pays. GetReward
 * picks currency and base value by tier; for soft currency the base value then selects a lookup
 * row, which is read by boss index. Other currencies pay the base value as it stands.
 */
#include "game/meta/progression/missions/slots/MissionsConfiguration.h"

#include "persistence/json/JsonConvert.h"

using namespace Engine;

namespace TavixStudios::Velkar::Configs {
namespace {

/// From the row that starts nearest to the base value; the earlier of two.
int LookUpCoins(const std::vector<CoinRewardLookupList>& lookup, int baseValue, int bossIndex) {
    // Stays the result when no row has values. With a base of 100 and rows starting at 80 and 110,
    // the distances are 20 and 10, so the second row pays. If that row has three values, boss
    // index 5 reads the third.
    int coins = baseValue;
    int bestDistance = std::numeric_limits<int>::max();
    for (const CoinRewardLookupList& row : lookup) {
        if (row.ValuesAtBossIndex.empty()) continue;
        const int distance = std::abs(row.ValuesAtBossIndex.front() - baseValue);
        if (distance >= bestDistance) continue;
        bestDistance = distance;
        coins = AtOrLast(row.ValuesAtBossIndex, bossIndex);
    }
    return coins;
}

}  // namespace

// The quoted names are the JSON members, so renaming one here means renaming it in the data too.
void RewardGroup::Describe(Fields<RewardGroup>& fields) {
    fields.Optional("Key", &RewardGroup::Key);
    fields.Optional("Rewards", &RewardGroup::Rewards);
    fields.Optional("RewardCurrencyKeys", &RewardGroup::RewardCurrencyKeys);
}

void CoinRewardLookupList::Describe(Fields<CoinRewardLookupList>& fields) {
    fields.Optional("ValuesAtBossIndex", &CoinRewardLookupList::ValuesAtBossIndex);
}

void MissionsConfigurationData::Describe(Fields<MissionsConfigurationData>& fields) {
    fields.Optional("MissionHoursInterval", &MissionsConfigurationData::MissionHoursInterval);
    fields.Optional("UnlockProbabilityTiers", &MissionsConfigurationData::UnlockProbabilityTiers);
    fields.Optional("RewardGroups", &MissionsConfigurationData::RewardGroups);
    fields.Optional("Missions", &MissionsConfigurationData::Missions);
    fields.Optional("CoinRewardLookup", &MissionsConfigurationData::CoinRewardLookup);
    fields.Optional("MaxMissionSkipsPerSession", &MissionsConfigurationData::MaxMissionSkipsPerSession);
}

MissionsConfigurationData::Reward MissionsConfigurationData::GetReward(std::string_view groupKey, int tier,
                                                                       int bossIndex) const {
    const auto group = std::ranges::find(RewardGroups, groupKey, &RewardGroup::Key);
    // Both lists are checked because AtOrLast needs at least one entry. The default returned is
    // soft currency with an amount of 0.
    if (group == RewardGroups.end() || group->Rewards.empty() || group->RewardCurrencyKeys.empty()) {
        Log::Error("The missions' reward group \"{}\" is missing or empty.", groupKey);
        return {};
    }
    // Each list is clamped by its own length, so a single currency can serve several tiers of
    // rewards.
    const eCurrencies currency = AtOrLast(group->RewardCurrencyKeys, tier);
    const int baseValue = AtOrLast(group->Rewards, tier);
    return {currency, currency == SoftCurrency::Id ? LookUpCoins(CoinRewardLookup, baseValue, bossIndex) : baseValue};
}

void MissionsConfiguration::LoadFromJsonFile(const JsonUtilities::JSONFile& document) {
    // Replaces the whole of Data, so references into its former lists must not be kept across a
    // load.
    Data = JsonUtilities::JsonConvert::Deserialize<MissionsConfigurationData>(document.ToJson());
}

}  // namespace TavixStudios::Velkar::Configs
