#pragma once

#include <optional>

#include "core/time/VelkarTimer.h"
#include "engine/scene/Component.h"
#include "game/meta/progression/missions/model/MissionPickALane.h"

class GameModeController;
class Segment;
namespace Engine {
class Camera;
}

/// Times the hero in each lane for the missions, and sends a drone after one that stays on a city's sidewalk.
class LaneTrackingCarComponent final : public Engine::Component {
public:
    using eLane = TavixStudios::Velkar::MissionPickALane::eLane;
    using LaneTimes = TavixStudios::Velkar::MissionPickALane::LaneTimes;

    // World x, the same on both sides of the road's centre line.
    static constexpr float SIDEWALK_X_POSITION_ABSOLUTE = 6.5f;
    static constexpr float LAST_LANE_X_POSITION_ABSOLUTE = 3.75f;
    static constexpr float MIDDLE_LANE_X_POSITION_ABSOLUTE = 1.21f;

    static void Describe(Engine::Fields<LaneTrackingCarComponent>& fields);
    /// None between two lanes.
    static std::optional<eLane> LaneAt(float x);

    void FixedUpdateTimeInLane();

private:
    void Start() override;
    void OnDestroy() override;
    void Update() override { m_RefreshTimer.Update(); }
    void UpdateMissionProgression();
    void CheckSidewalkStay();
    void ResetSidewalkStay();
    void FireSidewalkDrone(bool isRight);
    void OnSegmentSpawned(int segmentUnitLength, Engine::Ref<Segment> segment,
                          Engine::Ref<Engine::GameObject> createdSegment);

    std::string m_SidewalkDislodgerPath;

    /// Seconds: over the whole run for the road's lanes, but only the present stay for the sidewalks.
    LaneTimes m_TimeSpentInEachLane{{eLane::LEFT, 0.0f},
                                    {eLane::MIDDLE, 0.0f},
                                    {eLane::RIGHT, 0.0f},
                                    {eLane::SIDEWALK_LEFT, 0.0f},
                                    {eLane::SIDEWALK_RIGHT, 0.0f}};
    VelkarTimer m_RefreshTimer{1.0f};
    float xPosition = 0.0f;  // the hero's, at the last measurement
    Engine::Ref<Engine::Camera> m_MainCamera;
    float m_SidewalkStayDurationBeforeDislodge = 10.0f;
    bool m_IsTrackingSidewalks = false;
    bool m_IsOnSidewalk = false;
    Engine::Ref<GameModeController> m_GameModeController;
};
