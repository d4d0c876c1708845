#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "persistence/config/FilterableConfiguration.h"

namespace TavixStudios::Velkar::PlayerInsights {

enum class eAdWatchStatus { NONE, WATCHER, SKIPPER };
ENGINE_ENUM(eAdWatchStatus, NONE, WATCHER, SKIPPER);

struct PlayerProfileConfig {
    int AdWatcherPercentage = 0;     // the watched share of recent prompts that makes a watcher
    int CallForBackUpFrequency = 0;  // backup offers between two second-chance missions
    int AdWatchHistoryCount = 0;
    int BossDefeatUpSellFrequency = 0;  // read with the document; no rule uses it
};

class PlayerProfileConfiguration final : public Configurations::Filtering::FilterableConfiguration {
public:
    std::string Key() const override { return "PlayerProfile"; }

    PlayerProfileConfig ActiveConfig;

private:
    void LoadFromJsonFile(const JsonUtilities::JSONFile& document) override;
};

/// The saved part of the player's profile.
struct PlayerProfileData {
    static void Describe(Engine::Fields<PlayerProfileData>& fields);

    void OnAdPrompted(std::string_view promptLocation);
    /// The latest prompt was accepted.
    void OnAdWatched();
    bool HasAdBeenPrompted();
    /// From 0 to 1.
    float GetAdWatchRatio();

    int DaysPlayed = 0;  // gaps of 24 hours or more, not calendar days
    int NumberOfFuelAdPrompts = 0;
    eAdWatchStatus AdWatchStatus = eAdWatchStatus::NONE;
    int CallForBackUpGiven = 0;  // backup offers since the player last continued
    int PlayerDefeatCount = 0;   // game overs since the last victory
    std::string LastPlayedDatetime;
    std::vector<bool> AdHistory;  // oldest first; true for a prompt that was accepted
    Engine::Ref<PlayerProfileConfiguration> ProfileConfig;

private:
    void ValidateHistory();
};

}  // namespace TavixStudios::Velkar::PlayerInsights
