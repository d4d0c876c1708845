/*
 * Forwards a run's milestones to Telemetry, UserPropertyTracking or both, adding the hero, level
 * and boss it remembers. Initialize has to come first, since the reports use what it stored.
 * BackupCalled then replaces the current hero, so later reports name the backup.
 */
#include "game/run/gameover/InGameTelemetryData.h"

#include "game/meta/progression/profile/GameStatistics.h"
#include "game/meta/telemetry/Telemetry.h"
#include "game/meta/telemetry/UserPropertyTracking.h"

void InGameTelemetryData::Initialize(const std::string& characterName, int characterLevel,
                                     const std::string& bossName) {
    m_CurrentCharacter = characterName;
    m_CurrentCharacterLevel = characterLevel;
    // Assigning drops the heroes of an earlier run, so backups are counted from zero again.
    m_UsedCharacters = {characterName};
    m_CurrentBoss = bossName;
}

void InGameTelemetryData::RunStarted() {
    Telemetry::Run_Started(m_CurrentCharacter, m_CurrentBoss);
    UserPropertyTracking::Instance()->RunStarted();
}

void InGameTelemetryData::RunCancelled() {
    Telemetry::Run_Canceled(m_CurrentBoss);
}

void InGameTelemetryData::RunEnded(bool defeatedBoss, const std::string& segmentName, int runPercentage) {
    if (defeatedBoss) {
        RunCompleted();
    } else {
        Telemetry::Run_Failed(m_CurrentCharacter, m_CurrentBoss, segmentName, std::to_string(runPercentage));
        TavixStudios::Velkar::GameStatistics::Instance()->SetFailedLastLoop(true);
    }
    // Comes after the branch, so on a win BossDefeated is reported before RunEnded.
    UserPropertyTracking::Instance()->RunEnded(m_CurrentBoss);
}

void InGameTelemetryData::RunCompleted() {
    // The starting hero is in the list but is no backup, hence the minus one: a starter and two
    // backups are reported as "2".
    Telemetry::Run_Completed(m_CurrentCharacter, m_CurrentBoss, std::to_string(std::ssize(m_UsedCharacters) - 1));
    UserPropertyTracking::Instance()->BossDefeated(m_CurrentBoss);
}

void InGameTelemetryData::RewardedGiven(int softCurrencyCollected, int hardCurrencyCollected) {
    UserPropertyTracking::Instance()->RewardGiven(m_CurrentBoss, softCurrencyCollected, hardCurrencyCollected);
}

void InGameTelemetryData::BossStarted() {
    UserPropertyTracking::Instance()->BossFightStarted(m_CurrentBoss, m_CurrentCharacter, m_CurrentCharacterLevel);
}

void InGameTelemetryData::BackupCalled(const std::string& backupCharacter, int characterLevel,
                                       const std::string& segmentName) {
    m_UsedCharacters.push_back(backupCharacter);
    m_CurrentCharacter = backupCharacter;
    m_CurrentCharacterLevel = characterLevel;
    // After Initialize this holds from the first backup on. The front entry is the starting hero,
    // while m_CurrentCharacter already names the backup.
    if (m_UsedCharacters.size() > 1) {
        Telemetry::Run_Failed_BackUp(m_UsedCharacters.front(), m_CurrentBoss, m_CurrentCharacter, segmentName);
    }
}

void InGameTelemetryData::PlayerDied() {
    UserPropertyTracking::Instance()->OnPlayerDeath(m_CurrentBoss);
}

void InGameTelemetryData::PlayerRevived() {
    UserPropertyTracking::Instance()->OnPlayerContinue(m_CurrentBoss);
}
