#pragma once

#include <array>
#include <map>
#include <optional>

#include "game/meta/progression/missions/model/BaseMission.h"

namespace TavixStudios::Velkar {

/// Spend so many seconds of one run in a lane, which is drawn once and kept until the mission is collected.
class MissionPickALane final : public BaseMission {
public:
    enum class eLane { LEFT, MIDDLE, RIGHT, SIDEWALK_LEFT, SIDEWALK_RIGHT };
    friend ENGINE_ENUM(eLane, LEFT, MIDDLE, RIGHT, SIDEWALK_LEFT, SIDEWALK_RIGHT);
    /// Seconds in this run.
    using LaneTimes = std::map<eLane, float>;

    /// The payload key of the LaneTimes.
    static constexpr const char* CURRENT_TIME_SPENT_IN_LANES_KEY = "CURRENT_TIME_SPENT_IN_LANES_KEY";
    /// {0} is the mission's full key.
    static constexpr const char* CURRENT_LANE_SAVE_KEY = "{0}_CurrentLane";
    /// The words of the lanes that can be asked for, in drawing order. The sidewalks never are.
    static constexpr std::array<std::pair<eLane, const char*>, 3> LaneStrings{
        {{eLane::LEFT, "MISSION_FILLERWORD_11"},
         {eLane::MIDDLE, "MISSION_FILLERWORD_13"},
         {eLane::RIGHT, "MISSION_FILLERWORD_12"}}};

    using BaseMission::BaseMission;

    std::string Description() const override;
    void LoadProgress() override;
    void SaveProgress() override;
    void Completed() override;
    bool ShouldHandleEvent(MissionEvent& missionEvent) const override;

private:
    std::string LaneSaveKey() const;

    std::optional<eLane> m_CurrentLane;
};

}  // namespace TavixStudios::Velkar
