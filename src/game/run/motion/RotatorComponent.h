/*
 * Declares a spin that gets physics updates from Awake until OnDestroy; m_IsOn halts it without
 * unregistering, so it goes on from the same angle.
 */
#pragma once

#include "game/foundation/loop/IPhysicsUpdate.h"
#include "game/foundation/loop/PhysicsRegistration.h"

/// Spins its object about z during a run.
class RotatorComponent final : public Engine::Component, public IPhysicsUpdate {
public:
    static void Describe(Engine::Fields<RotatorComponent>& fields);

    RotatorComponent() : Component(Passive{}) {}

    void OnPhysicsUpdate() override;

    bool m_IsOn = true;

private:
    void Awake() override;
    void OnDestroy() override { m_PhysicsSteps.Unregister(); }

    // A negative value spins the other way.
    float m_RotationsPerSeconds = 1.0f;
    Engine::Vector3 m_CurrentRotation;
    PhysicsRegistration m_PhysicsSteps;
};
