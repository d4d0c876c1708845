/*
 * Keeps a sliding window of advertisement prompts and whether each was accepted. OnAdPrompted
 * enters a refusal, OnAdWatched turns the latest entry into an acceptance, and the ratio is taken
 * over what remains. Each of these first trims the window to the configured length, which may have
 * shrunk since the save.
 */
#include "game/meta/progression/profile/PlayerProfileData.h"

#include "services/advertising/front/AdvertisementHelper.h"

using namespace Engine;

namespace TavixStudios::Velkar::PlayerInsights {

void PlayerProfileConfiguration::LoadFromJsonFile(const JsonUtilities::JSONFile& document) {
    ActiveConfig = {.AdWatcherPercentage = document.GetValue("AdWatcherPercentage", 0),
                    .CallForBackUpFrequency = document.GetValue("CallForBackUpFrequency", 0),
                    .AdWatchHistoryCount = std::max(0, document.GetValue("AdWatchHistoryCount", 0)),
                    .BossDefeatUpSellFrequency = document.GetValue("BossDefeatUpSellFrequency", 0)};
}

void PlayerProfileData::Describe(Fields<PlayerProfileData>& fields) {
    fields.Optional("DaysPlayed", &PlayerProfileData::DaysPlayed);
    fields.Optional("NumberOfFuelAdPrompts", &PlayerProfileData::NumberOfFuelAdPrompts);
    fields.Optional("AdWatchStatus", &PlayerProfileData::AdWatchStatus);
    fields.Optional("CallForBackUpGiven", &PlayerProfileData::CallForBackUpGiven);
    fields.Optional("PlayerDefeatCount", &PlayerProfileData::PlayerDefeatCount);
    fields.Optional("LastPlayedDatetime", &PlayerProfileData::LastPlayedDatetime);
    fields.Optional("AdHistory", &PlayerProfileData::AdHistory);
}

void PlayerProfileData::OnAdPrompted(std::string_view promptLocation) {
    ValidateHistory();
    const int kept = ProfileConfig ? ProfileConfig->ActiveConfig.AdWatchHistoryCount : 0;
    // Makes room first: with a length of 3, true, false, true becomes false, true, false. Without
    // a configuration nothing is dropped.
    if (kept > 0 && std::ssize(AdHistory) >= kept) AdHistory.erase(AdHistory.begin());
    AdHistory.push_back(false);
    Tavix::Advertisements::AdvertisementHelper::OnAdPromptShown(std::string(promptLocation));
}

void PlayerProfileData::OnAdWatched() {
    ValidateHistory();
    // back() needs an entry, and the trimming may have left none.
    if (AdHistory.empty()) {
        AdHistory.push_back(true);
    } else {
        AdHistory.back() = true;
    }
}

bool PlayerProfileData::HasAdBeenPrompted() {
    ValidateHistory();
    return !AdHistory.empty();
}

float PlayerProfileData::GetAdWatchRatio() {
    if (!HasAdBeenPrompted()) return 0.0f;
    return static_cast<float>(std::ranges::count(AdHistory, true)) / static_cast<float>(AdHistory.size());
}

void PlayerProfileData::ValidateHistory() {
    if (!ProfileConfig) return;
    // Signed sizes let a short history give a negative excess. Five entries with a length of 3
    // give 2, and the two oldest go.
    const auto excess = std::ssize(AdHistory) - ProfileConfig->ActiveConfig.AdWatchHistoryCount;
    if (excess > 0) AdHistory.erase(AdHistory.begin(), AdHistory.begin() + excess);
}

}  // namespace TavixStudios::Velkar::PlayerInsights
