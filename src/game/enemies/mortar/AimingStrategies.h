#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Engine {
class Transform;
}

/// Moves the crosshair of one mortar shell while it aims.
class IAimingStrategy {
public:
    virtual ~IAimingStrategy() = default;

    /// `time` is how long the shell has been aiming.
    virtual void UpdateTime(float time) = 0;
    /// Where the crosshair is now, or where it would be `timeOffset` seconds from now.
    virtual Engine::Vector2 GetUpdatedPosition(Engine::Vector2 currentPosition, float timeOffset) = 0;
    virtual Engine::Vector2 CurrentPosition() const = 0;
    /// Its landing point cannot be foreseen.
    virtual bool ChasesPlayer() const { return false; }
};

/// Closes in on the target in a straight line.
class BaseAimingStrategy : public IAimingStrategy {
public:
    void UpdateTime(float time) final;
    Engine::Vector2 GetUpdatedPosition(Engine::Vector2 currentPosition, float timeOffset) override;
    Engine::Vector2 CurrentPosition() const final { return m_CurrentPosition; }

protected:
    /// It starts on the target.
    BaseAimingStrategy(Engine::Ref<Engine::Transform> target, float speed);

    Engine::Ref<Engine::Transform> m_Target;
    Engine::Vector2 m_CurrentPosition;

private:
    float m_Speed;
    float m_CurrentTime = 0.0f;
    float m_DeltaTime = 0.0f;
};

class CarTargetAimingStrategy final : public BaseAimingStrategy {
public:
    CarTargetAimingStrategy(Engine::Ref<Engine::Transform> target, float speed) : BaseAimingStrategy(target, speed) {}

    bool ChasesPlayer() const override { return true; }
};

/// Starts a little off its target.
class ContinuousTargetAimingStrategy final : public BaseAimingStrategy {
public:
    ContinuousTargetAimingStrategy(Engine::Ref<Engine::Transform> target, float speed);
};

/// Starts on the road's centre line.
class FixedTargetAimingStrategy final : public BaseAimingStrategy {
public:
    FixedTargetAimingStrategy(Engine::Ref<Engine::Transform> target, float speed);
};

/// Swings about its target, on a path that depends on the game's clock alone.
class RandomWanderAimingStrategy final : public BaseAimingStrategy {
public:
    /// `speed` is in cycles per second, and `randomOffset` in seconds.
    RandomWanderAimingStrategy(Engine::Ref<Engine::Transform> target, Engine::Vector2 speed,
                               Engine::Vector2 wanderRange, Engine::Vector2 randomOffset);

    Engine::Vector2 GetUpdatedPosition(Engine::Vector2 currentPosition, float timeOffset) override;

private:
    Engine::Vector2 m_RandomSpeed;
    Engine::Vector2 m_WanderRange;
    Engine::Vector2 m_RandomOffset;
};
