/*
 * Computes the path of a crosshair about a target, either by chasing it at a fixed speed or by
 * swinging round it. The chasing strategies differ in where they start and share CloseIn, which
 * needs UpdateTime to be called first in each frame, as the step depends on the time between
 * calls. The swinging one works from the game time and ignores the position it is given.
 */
#include "game/enemies/mortar/AimingStrategies.h"

#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

using namespace Engine;

void BaseAimingStrategy::Initialize(Ref<Transform> target, float speed) {
    m_Target = target;
    m_Speed = speed;
    m_CurrentTime = 0.0f;
    m_DeltaTime = 0.0f;
}

void BaseAimingStrategy::UpdateTime(float time) {
    m_DeltaTime = time - m_CurrentTime;
    m_CurrentTime = time;
}

// The step is taken in three dimensions and the depth is then dropped. With the crosshair at (0,
// 0), the target at (3, 0, 4) and a step of 1, it moves 0.6 along x and not 1. The result is
// stored too, so CurrentPosition returns the last one computed, with or without an offset.
Vector2 BaseAimingStrategy::CloseIn(Vector2 currentPosition, float timeOffset) {
    const float step = m_Speed * (m_DeltaTime + timeOffset);
    return m_CurrentPosition =
               Vectors::XY(Vectors::MoveTowards(Vectors::WithZ(currentPosition, 0.0f), m_Target->Position(), step));
}

CarTargetAimingStrategy::CarTargetAimingStrategy(Ref<Transform> target, float speed) {
    // Named with its class because a virtual call in a constructor would not reach a further
    // override anyway.
    CarTargetAimingStrategy::Initialize(target, speed);
}

void CarTargetAimingStrategy::Initialize(Ref<Transform> target, float speed) {
    BaseAimingStrategy::Initialize(target, speed);
    m_CurrentPosition = Vectors::XY(target->Position());
}

Vector2 CarTargetAimingStrategy::GetUpdatedPosition(Vector2 currentPosition, float timeOffset) {
    return CloseIn(currentPosition, timeOffset);
}

ContinuousTargetAimingStrategy::ContinuousTargetAimingStrategy(Ref<Transform> target, float speed) {
    BaseAimingStrategy::Initialize(target, speed);
    // Each axis draws its own offset, so the start lies in a square about the target and not on a
    // circle.
    const float u = Random::Range(RANDOM_OFFSET_RANGE.x, RANDOM_OFFSET_RANGE.y);
    const float v = Random::Range(RANDOM_OFFSET_RANGE.x, RANDOM_OFFSET_RANGE.y);
    m_CurrentPosition = Vectors::XY(target->Position()) + Vector2(u, v);
}

Vector2 ContinuousTargetAimingStrategy::GetUpdatedPosition(Vector2 currentPosition, float timeOffset) {
    return CloseIn(currentPosition, timeOffset);
}

FixedTargetAimingStrategy::FixedTargetAimingStrategy(Ref<Transform> target, float speed) {
    BaseAimingStrategy::Initialize(target, speed);
    m_CurrentPosition = {0.0f, target->Position().y};
}

Vector2 FixedTargetAimingStrategy::GetUpdatedPosition(Vector2 currentPosition, float timeOffset) {
    return CloseIn(currentPosition, timeOffset);
}

RandomWanderAimingStrategy::RandomWanderAimingStrategy(Ref<Transform> target, Vector2 speed, Vector2 wanderRange,
                                                       Vector2 randomOffset)
    : m_WanderRange(wanderRange), m_RandomSpeed(speed), m_RandomOffset(randomOffset) {
    // The speed is zero because CloseIn is not used here; m_RandomSpeed sets the pace.
    BaseAimingStrategy::Initialize(target, 0.0f);
}

Vector2 RandomWanderAimingStrategy::GetUpdatedPosition(Vector2, float timeOffset) {
    const float t = Time::GameTime() + timeOffset;
    // Worked per axis. With a speed of 0.5, no offset and t = 0.5, the phase is a quarter turn:
    // the sine is 1, so x is at the target plus the full range, and the cosine is 0, so y is level
    // with the target.
    const Vector2 phase = 2.0f * Mathf::Pi * m_RandomSpeed * (t + m_RandomOffset);
    const Vector2 target = Vectors::XY(m_Target->Position());
    return m_CurrentPosition = {
               target.x + Mathf::Lerp(-m_WanderRange.x, m_WanderRange.x, (std::sin(phase.x) + 1.0f) / 2.0f),
               target.y + Mathf::Lerp(-m_WanderRange.y, m_WanderRange.y, (std::cos(phase.y) + 1.0f) / 2.0f)};
}
