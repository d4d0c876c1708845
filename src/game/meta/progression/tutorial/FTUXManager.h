#pragma once

#include <deque>

#include "core/patterns/SingletonComponent.h"
#include "game/meta/progression/missions/slots/MissionsConfiguration.h"
#include "game/meta/progression/tutorial/FTUXConfig.h"

namespace TavixStudios::Velkar::FTUX {

/// Keeps how far a new player has come, gives the starting funds, and answers what the rest of the game may show yet.
class FTUXManager final : public SingletonComponent<FTUXManager> {
public:
    /// Ends each entry of a saved list.
    static constexpr char DATA_SEPARATOR_KEY = ';';
    /// Parts a saved status's name from its value.
    static constexpr char STATUS_SEPARATOR_KEY = '=';
    static constexpr std::string_view UPGRADE_ARMOR_MISSION_KEY = "MissionUpgradeArmour";
    static constexpr std::string_view UPGRADE_WEAPON_MISSION_KEY = "MissionUpgradeBlaster";
    static constexpr std::string_view EVOLVE_MISSION_KEY = "EvolveZarvo";
    /// Ends the key of each onboarding mission, so that the missions screen tells them from the ordinary ones.
    static constexpr std::string_view FTUX_MISSION_KEY = "FTUX";

    // Heroes.
    eCars StartingCharacter() const { return Config().StartingCharacter; }
    const Engine::OrderedMap<eStat, int>& StartingCharacterStats() const { return Config().StartingCharacterStats; }
    bool IsForcingSecondCharacterUnlock() const { return Config().ForceSecondCharacterUnlock; }
    bool GiveFreeCurrencyForSecondCharacter() const { return Config().GiveFreeCurrencyForSecondCharacter; }
    eCars ForcedPurchaseCharacter() const { return Config().ForcedSecondCharacter; }
    bool HasSecondCharacterToUnlock() const;

    // Phases, and what they unlock.
    eFTUXStateId CurrentPhase() const;
    void CompletedPhase(eFTUXStateId phase);
    bool IsFirstLoop() const { return CurrentPhase() == eFTUXStateId::FIRST_LOOP_STATE; }
    bool AreMissionsUnlocked() const { return CurrentPhase() >= eFTUXStateId::SECOND_LOOP_STATE; }
    bool HasSeenMissions() const { return CurrentPhase() >= eFTUXStateId::THIRD_LOOP_STATE; }
    bool AreEventsUnlocked() const { return CurrentPhase() >= eFTUXStateId::FOURTH_LOOP_STATE; }
    bool MoreAppsUnlocked() const { return AreEventsUnlocked(); }
    /// True while the boss list's lesson is still due.
    bool HasSeenLeaderboardAtPhaseThree() const;
    bool HasSeenEventScreen() const;
    void SetHasSeenEventScreen(bool hasSeen);
    bool CanShowAds() const { return HasEvolvedCharacter(); }
    bool HasEvolvedCharacter() const;
    bool EnableScore() const { return true; }

    // The tutorial run. A step that is not configured counts as done.
    bool HasFinishedSpecialSegments() const;
    bool RammerFTUXDone() const { return !IsPending(eFTUXOnboardingStateId::RAMMERS); }
    bool MortarFTUXDone() const { return !IsPending(eFTUXOnboardingStateId::MORTAR); }
    bool GameModeStateCompleted() const { return RammerFTUXDone(); }
    eFTUXOnboardingStateId CurrentOnboardingState() const;
    eFTUXOnboardingStateId NextOnboardingState() const;
    void CompleteOnboardingState(eFTUXOnboardingStateId step);
    /// The segments that are played once in a player's life.
    const std::vector<std::string>& CompletedSingleSpawnSegments() const { return m_CompletedSingleSpawnSegments; }
    void CompleteSingleSpawnSegment(std::string_view name);

    // The scripted first boss.
    float FTUXBossOverrideDamage() const { return Config().FirstBossDamageOverride; }
    float FTUXBossOverrideHealth() const { return Config().FirstBossHealthOverride; }
    float FirstBossFightDurationBeforeForceEnd() const { return Config().FirstBossFightDurationBeforeForceEnd; }
    float FirstBossMinHealthRatioBeforeForceEnd() const { return Config().FirstBossMinHealthRatioBeforeForceEnd; }
    bool HasReachedFTUXGravokInRun() const { return m_HasReachedFTUXGravokInRun; }
    void SetHasReachedFTUXGravokInRun(bool hasReached) { m_HasReachedFTUXGravokInRun = hasReached; }

    // Onboarding missions.
    bool HasOnboardingMissions() const { return !m_OnboardingMissions.empty(); }
    MissionData DequeueNextOnboardingMission();
    const std::vector<MissionData>& GetMissionData() const { return Config().OnboardingMissions; }
    /// Those of the missions' own configuration.
    const std::vector<Configs::RewardGroup>& GetRewardGroup() const;
    /// Empty where the configuration has no such mission.
    std::string FirstFTUXMissionKey() const { return MissionKeyAt(0); }
    std::string SecondMissionKey() const { return MissionKeyAt(1); }
    bool HasCompletedFirstMission() const { return !m_CompletedOnboardingMissions.empty(); }
    bool HasCompletedSecondMission() const { return m_CompletedOnboardingMissions.size() >= 2; }
    /// Whether or not the reward has been collected.
    bool BlasterUpgradeMissionCompleted() const { return IsMissionAchieved(UPGRADE_WEAPON_MISSION_KEY); }
    bool ArmourUpgradeMissionCompleted() const { return IsMissionAchieved(UPGRADE_ARMOR_MISSION_KEY); }
    bool UpgradeMissionsCompleted() const {
        return ArmourUpgradeMissionCompleted() && BlasterUpgradeMissionCompleted();
    }
    void CompleteMission(std::string_view key);

    /// The saves are those of someone who has played, as after a reinstall.
    bool ProgressExists() const;
    void SkipFTUX();
    void LoadStartingPlayerFunds() const;
    void LoadReinstallPlayerFunds() const;

private:
    using Statuses = Engine::OrderedMap<std::string, bool>;

    void Initialize() override;
    void Load();
    const Configs::sFTUXConfiguration& Config() const { return m_Config->ActiveConfig; }
    void SetUpFirstLaunch();
    void LoadOnboardingMissions();
    void OnConfigUpdated(Configurations::DynamicConfiguration& configuration);
    void CompleteEverything();
    void GiveStartingFunds(int fuel) const;
    bool IsPending(eFTUXOnboardingStateId step) const;
    bool IsMissionAchieved(std::string_view key) const;
    std::string MissionKeyAt(size_t index) const;

    /// Every phase, not yet done: the phases of a new player.
    Statuses FTUX_FIRST_LAUNCH_PHASE_INITIAL_VALUES = [] {
        Statuses phases;
        for (const eFTUXStateId phase : STATE_ORDER) phases.Set(Engine::EnumName(phase), false);
        return phases;
    }();
    Engine::Ref<Configs::FTUXConfig> m_Config;
    Statuses m_OnboardingStateStatus;
    Statuses m_FTUXPhaseStatus;
    std::deque<MissionData> m_OnboardingMissions;            // still to be served
    std::vector<std::string> m_CompletedOnboardingMissions;  // unmarked keys
    std::vector<std::string> m_ActiveOnboardingMissions;     // unmarked keys of the missions in a slot at start-up
    std::vector<std::string> m_CompletedSingleSpawnSegments;
    bool m_HasReachedFTUXGravokInRun = false;
};

}  // namespace TavixStudios::Velkar::FTUX
