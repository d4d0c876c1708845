#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "game/meta/economy/currency/Currencies.h"
#include "game/meta/progression/missions/model/MissionData.h"
#include "game/meta/progression/missions/model/Notification.h"

namespace TavixStudios::Velkar {

class MissionEvent;

/// The live mission of one slot. It counts events, saves its progress, and has a reward that is fixed as it is built.
class BaseMission : public INotifiable {
public:
    /// Ends the key of an onboarding mission.
    static constexpr std::string_view FTUX_MISSION_REWARD_KEY = "FTUX";
    /// {0} is the mission's full key.
    static constexpr std::string_view PROGREE_SAVE_KEY = "{0}_PROGRESS";
    /// The classes that a key can name; any other key runs as a plain mission.
    static constexpr std::array<std::string_view, 15> DERIVED_MISSION_CLASSES{
        "MissionDoubleDouble",    "MissionMovieBuff",      "MissionPickALane",   "MissionRoadie",
        "MissionUpgradeArmour",   "MissionUpgradeBlaster", "EvolveZarvo",        "MissionGoldRushRobot",
        "MissionCrystalineRobot", "MissionBlasterAmp",     "Mission3For1",       "MissionMagnetized",
        "MissionLaserPickup",     "MissionProtected",      "MissionTargetSeaker"};

    /// A mission of the class that the key names, with its saved progress.
    static std::shared_ptr<BaseMission> InstantiateMission(const MissionData& configData, int currentIndex,
                                                           int currentDifficultyIndex, int bossIndex);
    static std::string CleanMissionKey(std::string_view originalKey);
    static bool IsOnboardingKey(std::string_view key) { return key.find(FTUX_MISSION_REWARD_KEY) != key.npos; }

    BaseMission(MissionData configData, int currentIndex, int tier, int bossIndex);

    const MissionData& ConfigData() const { return m_ConfigData; }
    int CurrentIndex() const { return m_CurrentIndex; }
    int CurrentTier() const { return m_CurrentTier; }
    int CurrentBossIndex() const { return m_CurrentBossIndex; }
    int Reward() const { return m_Reward; }
    eCurrencies RewardCurrency() const { return m_RewardCurrency; }
    /// The goal at this tier.
    int NumericalObjectives() const;
    int CurrentProgress() const { return m_CurrentProgress; }
    /// A value past the goal is not taken.
    void SetCurrentProgress(int progress);

    std::string Title() const override;
    std::vector<std::string> IconLayers() const override { return m_ConfigData.IconLayerSprites; }
    std::string AtlasName() const override { return "Missions"; }
    int Index() const override { return m_CurrentIndex; }

    virtual std::string Description() const;
    virtual bool ShowNumericalCounter() const { return true; }
    virtual bool IsCompleted() const { return m_CurrentProgress >= NumericalObjectives(); }
    virtual bool IsIncludedInMissionSelection() const { return true; }
    virtual bool IsCooldownAfterCompletion() const { return !m_ConfigData.HasNoCooldownAfterCompletion; }
    virtual void LoadProgress();
    virtual void SaveProgress();
    /// Its reward has been collected.
    virtual void Completed();
    virtual void ResetProgress();
    /// May add to the payload.
    virtual bool ShouldHandleEvent(MissionEvent& missionEvent) const;
    virtual void HandleMissionEvent(MissionEvent& missionEvent);

protected:
    /// Empty where there is no such text, or no localization yet.
    static std::string Localize(std::string_view key);
    std::string DescribeWith(const Engine::Value& first, const Engine::Value& second = {}) const;

private:
    MissionData m_ConfigData;
    int m_CurrentIndex;
    int m_CurrentTier;
    int m_CurrentBossIndex;
    int m_CurrentProgress = 0;
    int m_Reward = 0;
    eCurrencies m_RewardCurrency = eCurrencies::SOFT_CURRENCY;
};

}  // namespace TavixStudios::Velkar
