/*
 * Loads the player's record at start-up and derives three things from it at every load and save:
 * the days played, the advertisement habit, and whether a backup mission is due. SaveProfile
 * refreshes before it serializes, so the saved text holds the new values.
 */
#include "game/meta/progression/profile/PlayerProfile.h"

#include "game/meta/telemetry/UserPropertyTracking.h"
#include "persistence/clock/ValidatedTime.h"
#include "persistence/json/JsonConvert.h"
#include "persistence/save/SaveManager.h"

using namespace Engine;
namespace JsonConvert = TavixStudios::JsonUtilities::JsonConvert;

namespace TavixStudios::Velkar::PlayerInsights {

void PlayerProfile::Initialize() {
    m_Config = Create<PlayerProfileConfiguration>();
    m_Config->Load();

    try {
        const std::string saved = SaveManager::Instance()->Load(PLAYER_PROFILE_SAVE_KEY, "");
        if (!saved.empty()) CurrentPlayerProfile = JsonConvert::Deserialize<PlayerProfileData>(saved);
    } catch (const Exception& fault) {
        Log::Error("The saved player profile cannot be read, so a new one begins: {}", fault.what());
    }
    // Set after the reading, which replaces the whole record; the configuration is not among the
    // saved fields.
    CurrentPlayerProfile.ProfileConfig = m_Config;
    RefreshStatus();
}

void PlayerProfile::SaveProfile() {
    RefreshStatus();
    SaveManager::Instance()->Save(PLAYER_PROFILE_SAVE_KEY, JsonConvert::Serialize(CurrentPlayerProfile));
}

void PlayerProfile::RefreshStatus() {
    CountDays();
    ClassifyAdHabit();

    const int offers = CurrentPlayerProfile.CallForBackUpGiven;
    const int frequency = m_Config->ActiveConfig.CallForBackUpFrequency;
    // With a frequency of 3, offers 3, 6 and 9 give true. No offers would also divide evenly,
    // hence the first test; the second prevents division by zero.
    m_ShowCallForBackupMission = offers >= 1 && frequency != 0 && offers % frequency == 0;
}

void PlayerProfile::CountDays() {
    const DateTime now = ValidatedTimeHelper::CurrentTime();
    if (const auto lastPlayed = DateTime::TryParse(CurrentPlayerProfile.LastPlayedDatetime)) {
        // The date stays put on an early return, so short sessions add up: after 10:00, a visit at
        // 20:00 changes nothing and one at 11:00 the next day counts.
        if ((now - *lastPlayed).TotalHours() < HOURS_IN_DAY) return;
        ++CurrentPlayerProfile.DaysPlayed;
    }
    CurrentPlayerProfile.LastPlayedDatetime = now.ToString();
}

void PlayerProfile::ClassifyAdHabit() {
    eAdWatchStatus& status = CurrentPlayerProfile.AdWatchStatus;
    // Without any prompt on record the former status stands.
    if (CurrentPlayerProfile.HasAdBeenPrompted()) {
        const float percentage = CurrentPlayerProfile.GetAdWatchRatio() * 100.0f;
        const bool watches = percentage >= static_cast<float>(m_Config->ActiveConfig.AdWatcherPercentage);
        status = watches ? eAdWatchStatus::WATCHER : eAdWatchStatus::SKIPPER;
    }
    if (status != eAdWatchStatus::NONE) UserPropertyTracking::Instance()->AdWatcherStatusUpdated(EnumName(status));
}

}  // namespace TavixStudios::Velkar::PlayerInsights
