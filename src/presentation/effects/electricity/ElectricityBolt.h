#pragma once

#include "core/random/MinMax.h"

namespace Engine {
class LineRenderer;
}

enum class SimulationSpace { World, Local };
ENGINE_ENUM(SimulationSpace, World, Local);

/// One jagged line between two points.
class ElectricityBolt final : public Engine::Component {
public:
    static constexpr int MIN_VERTICES = 2;

    static void Describe(Engine::Fields<ElectricityBolt>& fields);

    /// How far the bolt bows at that share of its length: 0 at the ends, and a half in the middle.
    static float GetArcRatio(float pointRatio) { return 2.0f * pointRatio * (1.0f - pointRatio); }

    ElectricityBolt() : Component(Passive{}) {}

    void SetPositions(Engine::Vector3 origin, Engine::Vector3 destination, SimulationSpace space);
    /// Draws a new shape between the same ends.
    void Refresh();
    /// Shows or hides the line. It hides the component's own switch.
    void SetEnabled(bool isEnabled);

    Engine::Vector3 Origin() const { return m_Points.empty() ? Engine::Vectors::Zero : m_Points.front(); }
    Engine::Vector3 Destination() const { return m_Points.empty() ? Engine::Vectors::Zero : m_Points.back(); }
    Engine::Ref<Engine::LineRenderer> GetLineRenderer();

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
    std::vector<Engine::Vector3> m_Points;
};
