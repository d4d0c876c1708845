#include "game/meta/progression/offers/TimeBasedRewardConfig.h"

using namespace Engine;
using TavixStudios::Extensions::HashtableExtensions::GetValue;

namespace {

TimeBasedRewardConfig::eWeightedRewardInfo ParseEntry(const Value& value) {
    using eRewardLevel = TimeBasedRewardConfig::eRewardLevel;
    const Table* entry = value.TryAs<Table>();
    if (!entry) {
        Log::Error("TimeBasedRewardConfig: Error parsing crate config (weighted) entry.");
        return {};
    }
    return {.Weight = static_cast<float>(GetValue(*entry, "Weight", 100)),
            .RewardLevel = TryParseEnum<eRewardLevel>(entry->Get("RewardInfo", "MEDIUM")).value_or(eRewardLevel::NONE),
            .RewardInfo = {GetValue(*entry, "HardCurrency", 1), GetValue(*entry, "SoftCurrency", 1)}};
}

}  // namespace

void TimeBasedRewardConfig::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) {
    TimeInHours = document.GetValue("TimeInHoursTillNextReward", TIME_IN_HOURS);
    ExtraRewardsMultiplier = document.GetValue("ExtraRewardsMultiplier", EXTRA_REWARD_MULTIPIER);

    const Table levels = document.Values().Get("TimeBasedReward", Table());
    WeightedInformation.assign(levels.size(), {});
    for (size_t level = 0; level < levels.size(); ++level) {
        for (const Value& entry : levels.Get(std::to_string(level), List())) {
            WeightedInformation[level].push_back(ParseEntry(entry));
        }
    }
}

TimeBasedRewardConfig::sTimeBasedRewardInfo TimeBasedRewardConfig::GetReward(int difficultyLevel) const {
    if (WeightedInformation.empty()) return {};
    const int lastLevel = static_cast<int>(WeightedInformation.size()) - 1;
    const auto& entries = WeightedInformation[std::clamp(difficultyLevel, 0, lastLevel)];
    const auto medium = std::ranges::find(entries, eRewardLevel::MEDIUM, &eWeightedRewardInfo::RewardLevel);
    return medium == entries.end() ? sTimeBasedRewardInfo() : medium->RewardInfo;
}
