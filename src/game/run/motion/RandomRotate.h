#pragma once

#include "game/foundation/loop/IPhysicsUpdate.h"
#include "game/foundation/loop/PhysicsRegistration.h"

/// Jerks its object by a random angle in each frame of a run.
class RandomRotate final : public Engine::Component, public IPhysicsUpdate {
public:
    static void Describe(Engine::Fields<RandomRotate>& fields);

    RandomRotate() : Component(Passive{}) {}

    void OnPhysicsUpdate() override;

private:
    void Awake() override { m_PhysicsSteps.Register(this); }
    void OnDestroy() override { m_PhysicsSteps.Unregister(); }

    Engine::Vector3 m_RotateBetweenAngles{0.0f, 0.0f, 360.0f};  // the largest turn about each axis
    PhysicsRegistration m_PhysicsSteps;
};

/// Turns its object by a random angle, once.
class RandomizeRotation final : public Engine::Component {
public:
    RandomizeRotation() : Component(Passive{}) {}

private:
    void Awake() override;
};
