#pragma once

#include "core/random/MinMax.h"

namespace Engine {
class LineRenderer;
}

enum class SimulationSpace { World, Local };
ENGINE_ENUM(SimulationSpace, World, Local);

namespace TavixStudios::Velkar::VFX {

/// One jagged line between two points.
class ElectricityBolt final : public Engine::Component {
public:
    static constexpr int MIN_VERTICES = 2;

    static void Describe(Engine::Fields<ElectricityBolt>& fields);

    /// How far the bolt bows at that share of its length: 0 at the ends, and a half in the middle.
    static float GetArcRatio(float pointRatio) { return 2.0f * pointRatio * (1.0f - pointRatio); }

    ElectricityBolt() : Component(Passive{}) {}

    /// The anchors' places in the world, or in their parents.
    void SetPositions(Engine::Ref<Engine::Transform> originAnchor, Engine::Ref<Engine::Transform> destinationAnchor,
                      SimulationSpace space);
    void SetPositions(Engine::Vector3 origin, Engine::Vector3 destination, SimulationSpace space);
    /// Draws a new shape between the same ends.
    void Refresh();
    /// One point for each whole spacing along the bolt, and never fewer than two.
    void SetNumberOfVertices();
    /// Shows or hides the line. It hides the component's own switch.
    void SetEnabled(bool isEnabled);

    Engine::Vector3 Origin() const { return m_Points.empty() ? Engine::Vectors::Zero : m_Points.front(); }
    void SetOrigin(Engine::Vector3 origin);
    Engine::Vector3 Destination() const;
    void SetDestination(Engine::Vector3 destination);
    Engine::Ref<Engine::LineRenderer> GetLineRenderer();
    float PointDistance() const { return m_PointDistance; }
    float PointDistanceMultiplier() const { return m_PointDistanceMultiplier; }
    float ArcMultiplier() const { return m_ArcMultiplier; }
    float WidthMultiplier() const { return m_WidthMultiplier; }

    // These show at the next refresh.
    void SetPointDistance(float distance) { m_PointDistance = distance; }
    void SetPointDistanceMultiplier(float multiplier) { m_PointDistanceMultiplier = multiplier; }
    void SetArcMultiplier(float multiplier) { m_ArcMultiplier = multiplier; }
    void SetWidthMultiplier(float multiplier) { m_WidthMultiplier = multiplier; }

private:
    void Awake() override { SetEnabled(false); }

    float m_PointDistance = 0.0f;
    float m_PointDistanceMultiplier = 1.0f;  // of each point's jitter
    MinMaxFloat m_ArcRange;
    float m_ArcMultiplier = 1.0f;
    MinMaxFloat m_WidthRange;
    float m_WidthMultiplier = 1.0f;

    MinMaxFloat m_PositionOffsetRange;
    Engine::Ref<Engine::LineRenderer> m_LineRenderer;
    int m_NumberOfVertices = 0;
    std::vector<Engine::Vector3> m_Points;  // from the origin to the destination
    Engine::Vector3 m_BoltDirection{0.0f};
    Engine::Vector3 m_ArcDirection{0.0f};  // across the bolt, in the screen's plane
};

}  // namespace TavixStudios::Velkar::VFX
