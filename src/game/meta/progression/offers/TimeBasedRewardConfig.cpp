/*
 * Loads reward entries for each difficulty level and hands out the one marked MEDIUM. Loading
 * numbers the levels from 0 without gaps, and GetReward relies on that when it clamps the level it
 * is given.
 */
#include "game/meta/progression/offers/TimeBasedRewardConfig.h"

#include "core/logging/Detavix.h"

using namespace Engine;
using TavixStudios::Extensions::HashtableExtensions::GetValue;

namespace {

// A value that is not a table is logged and becomes a default entry, which the caller still
// stores. Missing members take the defaults given here, while a level name that cannot be parsed
// becomes NONE and so is not picked as MEDIUM.
TimeBasedRewardConfig::eWeightedRewardInfo ParseEntry(const Value& value) {
    using eRewardLevel = TimeBasedRewardConfig::eRewardLevel;
    const Table* entry = value.TryAs<Table>();
    if (!entry) {
        Detavix::LogError("TimeBasedRewardConfig", "Error parsing crate config (weighted) entry.");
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

    // Without this, levels from an earlier load would remain beside the new ones.
    WeightedInformation.Clear();
    const Table levels = document.Values().Get("TimeBasedReward", Table());
    // By position: members not numbered from "0" without gaps are left empty, or unread.
    for (int level = 0; level < static_cast<int>(levels.size()); ++level) {
        // Indexing creates the level even when it has no entries, which keeps the numbering whole.
        OrderedMap<eWeightedRewardInfo, float>& entries = WeightedInformation[level];
        for (const Value& value : levels.Get(std::to_string(level), List())) {
            const eWeightedRewardInfo entry = ParseEntry(value);
            entries.Set(entry, entry.Weight);
        }
    }
}

TimeBasedRewardConfig::sTimeBasedRewardInfo TimeBasedRewardConfig::GetReward(int difficultyLevel) const {
    if (WeightedInformation.empty()) return {};
    const int lastLevel = static_cast<int>(WeightedInformation.size()) - 1;
    // With three levels, difficulty 7 reads level 2 and -1 reads level 0.
    const auto& entries = WeightedInformation.At(std::clamp(difficultyLevel, 0, lastLevel));
    // The first MEDIUM entry in the map's order wins, and the weights play no part. A level
    // without one gives a default reward.
    const auto medium = std::ranges::find_if(
        entries, [](const auto& entry) { return entry.first.RewardLevel == eRewardLevel::MEDIUM; });
    return medium == entries.end() ? sTimeBasedRewardInfo() : medium->first.RewardInfo;
}
