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
    /// With a freshly drawn tier. The record is looked up in the catalogue when none is given; null when there is
    /// none.
    std::shared_ptr<BaseMission> InitializeNewMission(std::string_view missionKey, int missionIndex, int bossIndex,
                                                      const MissionData* data = nullptr) const;
    /// In catalogue order, those that were not the last in any slot, are of no family that is running, and suit the
    /// player.
    std::vector<std::string> GetFilteredMissionKeys(int missionIndex) const;
    /// Drawn evenly. The list must not be empty.
    std::string GetRandomMissionKey(const std::vector<std::string>& availableMissionKeys) const;
    int GetNewMissionDifficultyIndex(std::string_view missionKey) const;
    /// The keys last placed in the slots, in slot order.
    static std::vector<std::string> PreviousMissions();
    static void SaveNewMission(const BaseMission& mission);

private:
    std::shared_ptr<BaseMission> TakeOnboardingMission(int missionIndex, int bossIndex) const;
    std::string ChooseKey(const std::vector<std::string>& candidates) const;
    bool IsRunningLike(const MissionData& data) const;

    MissionDataManager& m_DataManager;
};

}  // namespace TavixStudios::Velkar
