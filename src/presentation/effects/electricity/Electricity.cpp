/*
 * Drives a group of bolts that share two anchors. Update applies a pending switch, counts time
 * while the group is on, and reshapes the bolts whenever a randomly drawn interval has passed.
 * SetPositions moves the anchors first and then lets each bolt read them, so the anchors remain
 * the source of the ends. The remaining setters pass their value on to each bolt.
 */
#include "presentation/effects/electricity/Electricity.h"

using namespace Engine;

namespace TavixStudios::Velkar::VFX {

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
    // Lets the switch requested in Awake wait for the first Update. SetEnabled writes both flags,
    // or this line would undo a direct call.
    if (m_EnableOnNextUpdate != m_IsEnabled) SetEnabled(m_EnableOnNextUpdate);
    if (m_IsEnabled) m_CurrentTime += DeltaTime();
    // The time stands still while the group is off, so a positive interval does not run out then.
    if (m_NextRefresh > m_CurrentTime) return;
    RefreshBolts(m_RefreshPositionsOnUpdate);
    // Any overshoot is dropped: with an interval of 0.05 and frames of 0.02, the refresh comes at
    // 0.06 and counting restarts from 0.
    m_CurrentTime = 0.0f;
    m_NextRefresh = m_RefreshRate.GetRandomValue();
}

float Electricity::DeltaTime() const {
    return m_UseScaledTime ? Time::DeltaTime() : Time::UnscaledDeltaTime();
}

void Electricity::SetEnabled(bool isEnabled) {
    if (isEnabled == m_IsEnabled) return;
    if (isEnabled) {
        // The anchors may have moved while the group was off, so the bolts read them again before
        // they are shown.
        RefreshBolts(true);
    } else {
        m_CurrentTime = 0.0f;
    }
    m_IsEnabled = m_EnableOnNextUpdate = isEnabled;
    EnableBolts(isEnabled);
}

void Electricity::SetPositions(Vector3 origin, Vector3 destination) {
    SetTransformPosition(m_Origin, origin, m_SimulationSpace);
    SetTransformPosition(m_Destination, destination, m_SimulationSpace);
    for (const Ref<ElectricityBolt>& bolt : m_Bolts) bolt->SetPositions(m_Origin, m_Destination, m_SimulationSpace);
}

void Electricity::RefreshBolts(bool updatePositions) {
    for (const Ref<ElectricityBolt>& bolt : m_Bolts) {
        // Otherwise the bolts keep the ends they were last given, even if the anchors have moved
        // since.
        if (updatePositions) bolt->SetPositions(m_Origin, m_Destination, m_SimulationSpace);
        bolt->Refresh();
    }
}

void Electricity::SetTransformPosition(Ref<Transform> transform, Vector3 position, SimulationSpace space) {
    if (!transform) return;
    if (space == SimulationSpace::World) {
        transform->SetPosition(position);
    } else {
        transform->SetLocalPosition(position);
    }
}

// Switches only the lines and leaves m_IsEnabled alone, so Update does not reverse it.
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

}  // namespace TavixStudios::Velkar::VFX
