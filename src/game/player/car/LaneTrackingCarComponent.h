#pragma once

#include <optional>

#include "core/time/VelkarTimer.h"
#include "engine/scene/Component.h"
#include "game/meta/progression/missions/model/MissionPickALane.h"

class GameModeController;
class Segment;

/// Times the hero in each lane for the missions, and sends a drone after one that stays on a city's sidewalk.
class LaneTrackingCarComponent final : public Engine::Component {
public:
    using eLane = TavixStudios::Velkar::MissionPickALane::eLane;
    using LaneTimes = TavixStudios::Velkar::MissionPickALane::LaneTimes;

    static void Describe(Engine::Fields<LaneTrackingCarComponent>& fields);
    /// None between two lanes.
    static std::optional<eLane> LaneAt(float x);

    void FixedUpdateTimeInLane();

private:
    void Start() override;
    void Update() override { m_RefreshTimer.Update(); }
    void UpdateMissionProgression();
    void CheckSidewalkStay();
    void ResetSidewalkStay();
    void FireSidewalkDrone(bool isRight);
    void OnSegmentSpawned(int segmentUnitLength, Engine::Ref<Segment> segment,
                          Engine::Ref<Engine::GameObject> createdSegment);

    std::string m_SidewalkDislodgerPath;

    /// Seconds: over the whole run for the road's lanes, but only the present stay for the sidewalks.
    LaneTimes m_TimeSpentInEachLane;
    VelkarTimer m_RefreshTimer{1.0f};
    float m_SidewalkStayDurationBeforeDislodge = 10.0f;
    bool m_IsTrackingSidewalks = false;
    Engine::Ref<GameModeController> m_GameModeController;
};
