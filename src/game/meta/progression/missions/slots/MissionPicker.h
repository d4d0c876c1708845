#pragma once

#include <memory>
#include <string>
#include <vector>

namespace TavixStudios::Velkar {

class BaseMission;
class MissionDataManager;
struct MissionData;

/// Chooses what goes into an empty slot: the onboarding missions in their order, and then draws from the catalogue.
/// What it remembers is in the saves.
class MissionPicker {
public:
    /// The call-for-backup mission.
    static constexpr const char* SECOND_CHANCE_MISSION_KEY = "MissionSecondChances";

    explicit MissionPicker(MissionDataManager& dataManager) : m_DataManager(dataManager) {}

    /// Already saved into the slot's keys. Null when nothing may be offered.
    std::shared_ptr<BaseMission> GetNewMission(int missionIndex);
    /// Those that were not the last in any slot, are of no family that is running, and suit the player.
    std::vector<const MissionData*> GetFilteredMissions(int missionIndex) const;
    int GetNewMissionDifficultyIndex(std::string_view missionKey) const;

private:
    static std::vector<std::string> PreviousMissions();
    static void SaveNewMission(const BaseMission& mission);

    std::shared_ptr<BaseMission> TakeOnboardingMission(int missionIndex, int bossIndex) const;
    const MissionData& Choose(const std::vector<const MissionData*>& candidates) const;
    const MissionData& Draw(const std::vector<const MissionData*>& candidates) const;
    std::shared_ptr<BaseMission> InitializeNewMission(const MissionData& data, int missionIndex, int bossIndex) const;
    bool IsRunningLike(const MissionData& data) const;

    MissionDataManager& m_DataManager;
};

}  // namespace TavixStudios::Velkar
