#include "game/enemies/mortar/AimingStrategies.h"

#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

using namespace Engine;

BaseAimingStrategy::BaseAimingStrategy(Ref<Transform> target, float speed)
    : m_Target(target), m_CurrentPosition(Vectors::XY(target->Position())), m_Speed(speed) {}

void BaseAimingStrategy::UpdateTime(float time) {
    m_DeltaTime = time - std::exchange(m_CurrentTime, time);
}

Vector2 BaseAimingStrategy::GetUpdatedPosition(Vector2 currentPosition, float timeOffset) {
    const float step = m_Speed * (m_DeltaTime + timeOffset);
    return m_CurrentPosition = Vectors::MoveTowards(currentPosition, Vectors::XY(m_Target->Position()), step);
}

ContinuousTargetAimingStrategy::ContinuousTargetAimingStrategy(Ref<Transform> target, float speed)
    : BaseAimingStrategy(target, speed) {
    m_CurrentPosition.x += Random::Range(-1.0f, 1.0f);
    m_CurrentPosition.y += Random::Range(-1.0f, 1.0f);
}

FixedTargetAimingStrategy::FixedTargetAimingStrategy(Ref<Transform> target, float speed)
    : BaseAimingStrategy(target, speed) {
    m_CurrentPosition.x = 0.0f;
}

RandomWanderAimingStrategy::RandomWanderAimingStrategy(Ref<Transform> target, Vector2 speed, Vector2 wanderRange,
                                                       Vector2 randomOffset)
    : BaseAimingStrategy(target, 0.0f),
      m_RandomSpeed(speed),
      m_WanderRange(wanderRange),
      m_RandomOffset(randomOffset) {}

Vector2 RandomWanderAimingStrategy::GetUpdatedPosition(Vector2 currentPosition, float timeOffset) {
    const Vector2 phase = 2.0f * Mathf::Pi * m_RandomSpeed * (m_RandomOffset + (Time::GameTime() + timeOffset));
    const Vector2 swing(std::sin(phase.x), std::cos(phase.y));
    return m_CurrentPosition = Vectors::XY(m_Target->Position()) + m_WanderRange * swing;
}
