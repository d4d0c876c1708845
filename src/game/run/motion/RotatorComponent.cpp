/*
 * Advances its own copy of the Euler angles and writes all three back, so turns made elsewhere are
 * overwritten while it is on.
 */
#include "game/run/motion/RotatorComponent.h"

#include "engine/scene/Time.h"

using namespace Engine;

ENGINE_CLASS(RotatorComponent, Engine::Component);

void RotatorComponent::Describe(Fields<RotatorComponent>& fields) {
    fields.Optional("m_IsOn", &RotatorComponent::m_IsOn);
    fields.Optional("m_RotationsPerSeconds", &RotatorComponent::m_RotationsPerSeconds);
}

void RotatorComponent::Awake() {
    m_CurrentRotation = GetTransform()->LocalEulerAngles();
    m_PhysicsSteps.Register(this);
}

void RotatorComponent::OnPhysicsUpdate() {
    if (!m_IsOn) return;
    // At 0.5 rotations per second, a step of 0.02 s adds 3.6 degrees; fmod keeps the angle within
    // one turn.
    m_CurrentRotation.z = std::fmod(m_CurrentRotation.z + m_RotationsPerSeconds * 360.0f * Time::DeltaTime(), 360.0f);
    GetTransform()->SetLocalEulerAngles(m_CurrentRotation);
}
