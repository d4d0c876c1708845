#include "presentation/effects/electricity/Electricity.h"

using namespace Engine;

ENGINE_CLASS(Electricity, Component);

void Electricity::Describe(Fields<Electricity>& fields) {
    fields.Optional("m_EnableOnAwake", &Electricity::m_EnableOnAwake);
    fields.Required("m_Bolts", &Electricity::m_Bolts);
    fields.Required("m_Origin", &Electricity::m_Origin);
    fields.Required("m_Destination", &Electricity::m_Destination);
    fields.Optional("m_RefreshRate", &Electricity::m_RefreshRate);
    fields.Optional("m_UseScaledTime", &Electricity::m_UseScaledTime);
    fields.Optional("m_SimulationSpace", &Electricity::m_SimulationSpace);
    fields.Optional("m_RefreshPositionsOnUpdate", &Electricity::m_RefreshPositionsOnUpdate);
    fields.Optional("m_EnableOnNextUpdate", &Electricity::m_EnableOnNextUpdate);
}

void Electricity::Update() {
    SetEnabled(m_EnableOnNextUpdate);
    if (!m_IsShowing) return;

    m_CurrentTime += m_UseScaledTime ? Time::DeltaTime() : Time::UnscaledDeltaTime();
    if (m_CurrentTime < m_NextRefresh) return;
    RefreshBolts(m_RefreshPositionsOnUpdate);
    m_CurrentTime = 0.0f;
    m_NextRefresh = m_RefreshRate.GetRandomValue();
}

void Electricity::SetEnabled(bool isEnabled) {
    m_EnableOnNextUpdate = isEnabled;
    if (isEnabled == m_IsShowing) return;
    m_IsShowing = isEnabled;
    m_CurrentTime = 0.0f;
    if (isEnabled) RefreshBolts(true);
    EnableBolts(isEnabled);
}

void Electricity::SetPositions(Vector3 origin, Vector3 destination) {
    SetTransformPosition(*m_Origin, origin);
    SetTransformPosition(*m_Destination, destination);
    RefreshBolts(true);
}

void Electricity::RefreshBolts(bool updatePositions) {
    for (const Ref<ElectricityBolt>& bolt : m_Bolts) {
        if (updatePositions) {
            bolt->SetPositions(PositionOf(*m_Origin), PositionOf(*m_Destination), m_SimulationSpace);
        } else {
            bolt->Refresh();
        }
    }
}

Vector3 Electricity::PositionOf(const Transform& anchor) const {
    return m_SimulationSpace == SimulationSpace::World ? anchor.Position() : anchor.LocalPosition();
}

void Electricity::SetTransformPosition(Transform& anchor, Vector3 position) const {
    if (m_SimulationSpace == SimulationSpace::World) {
        anchor.SetPosition(position);
    } else {
        anchor.SetLocalPosition(position);
    }
}

void Electricity::EnableBolts(bool isEnabled) {
    for (const auto& bolt : m_Bolts) bolt->SetEnabled(isEnabled);
}

void Electricity::SetPointDistance(float distance) {
    for (const auto& bolt : m_Bolts) bolt->SetPointDistance(distance);
}

void Electricity::SetPointDistanceMultiplier(float multiplier) {
    for (const auto& bolt : m_Bolts) bolt->SetPointDistanceMultiplier(multiplier);
}

void Electricity::SetArcMultiplier(float multiplier) {
    for (const auto& bolt : m_Bolts) bolt->SetArcMultiplier(multiplier);
}

void Electricity::SetWidthMultiplier(float multiplier) {
    for (const auto& bolt : m_Bolts) bolt->SetWidthMultiplier(multiplier);
}
