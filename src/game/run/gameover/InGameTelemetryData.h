#pragma once

/// Remembers who is playing against which boss, and reports the run's milestones.
class InGameTelemetryData final : public Engine::Tracked {
public:
    /// The boss's name in a run without one.
    static constexpr std::string_view ENDLESS_MODE = "EndlessMode";

    void Initialize(const std::string& characterName, int characterLevel, const std::string& bossName);

    void RunStarted();
    void RunCancelled();
    void RunEnded(bool defeatedBoss, const std::string& segmentName, int runPercentage);
    void RunCompleted();
    void RewardedGiven(int softCurrencyCollected, int hardCurrencyCollected);
    void BossStarted();
    void BackupCalled(const std::string& backupCharacter, int characterLevel, const std::string& segmentName);
    void PlayerDied();
    void PlayerRevived();

private:
    std::string m_CurrentCharacter;
    int m_CurrentCharacterLevel = 0;
    std::vector<std::string> m_UsedCharacters;  // the starting hero first
    std::string m_CurrentBoss;
};
