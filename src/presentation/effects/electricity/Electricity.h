#pragma once

#include "presentation/effects/electricity/ElectricityBolt.h"

namespace TavixStudios::Velkar::VFX {

/// Bolts between two anchors, which take a new shape every so often.
class Electricity final : public Engine::Component {
public:
    static void Describe(Engine::Fields<Electricity>& fields);

    /// Shows or hides the bolts. It hides the component's own switch.
    void SetEnabled(bool isEnabled);
    /// Moves the anchors, in the group's own space, and reshapes the bolts.
    void SetPositions(Engine::Vector3 origin, Engine::Vector3 destination);
    void RefreshBolts(bool updatePositions);
    void EnableBolts(bool isEnabled);

    const std::vector<Engine::Ref<ElectricityBolt>>& Bolts() const { return m_Bolts; }
    bool RefreshPositionsOnUpdate() const { return m_RefreshPositionsOnUpdate; }
    void SetRefreshPositionsOnUpdate(bool refreshes) { m_RefreshPositionsOnUpdate = refreshes; }
    /// The frame's time, scaled or not as the group is.
    float DeltaTime() const;

    void SetPointDistance(float distance);
    void SetPointDistanceMultiplier(float multiplier);
    void SetArcMultiplier(float multiplier);
    void SetWidthMultiplier(float multiplier);

    /// In the world or in the anchor's parent. Nothing without a transform.
    static void SetTransformPosition(Engine::Ref<Engine::Transform> transform, Engine::Vector3 position,
                                     SimulationSpace space);

private:
    void Awake() override { m_EnableOnNextUpdate = m_EnableOnAwake; }
    void Update() override;

    bool m_EnableOnAwake = false;
    std::vector<Engine::Ref<ElectricityBolt>> m_Bolts;
    Engine::Ref<Engine::Transform> m_Origin;
    Engine::Ref<Engine::Transform> m_Destination;
    MinMaxFloat m_RefreshRate;
    bool m_UseScaledTime = true;
    SimulationSpace m_SimulationSpace = SimulationSpace::World;
    bool m_RefreshPositionsOnUpdate = false;
    bool m_EnableOnNextUpdate = false;

    float m_NextRefresh = -1.0f;  // the first frame refreshes at once
    float m_CurrentTime = 0.0f;
    bool m_IsEnabled = false;
};

}  // namespace TavixStudios::Velkar::VFX
