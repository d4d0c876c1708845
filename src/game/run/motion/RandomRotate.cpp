/*
 * Applies random turns, RandomRotate at each physics update and RandomizeRotation once in Awake,
 * about z and in whole degrees.
 */
#include "game/run/motion/RandomRotate.h"

#include "engine/base/Random.h"

using namespace Engine;

ENGINE_CLASS(RandomRotate, Engine::Component);
ENGINE_CLASS(RandomizeRotation, Engine::Component);

void RandomRotate::Describe(Fields<RandomRotate>& fields) {
    fields.Optional("m_RotateBetweenAngles", &RandomRotate::m_RotateBetweenAngles);
}

void RandomRotate::OnPhysicsUpdate() {
    // Each axis draws its own factor; an axis set to 0 stays still.
    GetTransform()->Rotate(m_RotateBetweenAngles * Vector3{Random::Value01(), Random::Value01(), Random::Value01()});
}

void RandomizeRotation::Awake() {
    GetTransform()->Rotate({0.0f, 0.0f, static_cast<float>(Random::Range(0, 360))});
}
