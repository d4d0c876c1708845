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

    virtual void Initialize(Engine::Ref<Engine::Transform> target, float speed) = 0;
    /// `time` is how long the shell has been aiming.
    virtual void UpdateTime(float time) = 0;
    /// Where the crosshair is now, or where it would be `timeOffset` seconds from now.
    virtual Engine::Vector2 GetUpdatedPosition(Engine::Vector2 currentPosition, float timeOffset) = 0;
    virtual Engine::Vector2 CurrentPosition() const = 0;
};

class BaseAimingStrategy : public IAimingStrategy {
public:
    /// Leaves the position where it is.
    void Initialize(Engine::Ref<Engine::Transform> target, float speed) override;
    void UpdateTime(float time) override;
    Engine::Vector2 GetUpdatedPosition(Engine::Vector2 currentPosition, float timeOffset) override = 0;
    Engine::Vector2 CurrentPosition() const override { return m_CurrentPosition; }

protected:
    BaseAimingStrategy() = default;

    /// Moves the crosshair, which lies on the road, straight toward the target, whose depth counts.
    Engine::Vector2 CloseIn(Engine::Vector2 currentPosition, float timeOffset);

    Engine::Ref<Engine::Transform> m_Target;
    float m_Speed = 0.0f;  // units per second
    Engine::Vector2 m_CurrentPosition{0.0f, 0.0f};
    float m_CurrentTime = 0.0f;
    float m_DeltaTime = 0.0f;
};

/// Chases the hero from where the hero is.
class CarTargetAimingStrategy final : public BaseAimingStrategy {
public:
    CarTargetAimingStrategy(Engine::Ref<Engine::Transform> target, float speed);

    void Initialize(Engine::Ref<Engine::Transform> target, float speed) override;
    Engine::Vector2 GetUpdatedPosition(Engine::Vector2 currentPosition, float timeOffset) override;
};

/// Starts a little off its target.
class ContinuousTargetAimingStrategy final : public BaseAimingStrategy {
public:
    static constexpr Engine::Vector2 RANDOM_OFFSET_RANGE{-1.0f, 1.0f};

    ContinuousTargetAimingStrategy(Engine::Ref<Engine::Transform> target, float speed);

    Engine::Vector2 GetUpdatedPosition(Engine::Vector2 currentPosition, float timeOffset) override;
};

/// Starts on the road's centre line, level with its target.
class FixedTargetAimingStrategy final : public BaseAimingStrategy {
public:
    FixedTargetAimingStrategy(Engine::Ref<Engine::Transform> target, float speed);

    Engine::Vector2 GetUpdatedPosition(Engine::Vector2 currentPosition, float timeOffset) override;
};

/// Swings about its target, on a path that depends on the game's clock alone.
class RandomWanderAimingStrategy final : public BaseAimingStrategy {
public:
    /// `speed` is in cycles per second, and `randomOffset` in seconds.
    RandomWanderAimingStrategy(Engine::Ref<Engine::Transform> target, Engine::Vector2 speed,
                               Engine::Vector2 wanderRange, Engine::Vector2 randomOffset);

    Engine::Vector2 GetUpdatedPosition(Engine::Vector2 currentPosition, float timeOffset) override;

private:
    Engine::Vector2 m_WanderRange;
    Engine::Vector2 m_RandomSpeed;
    Engine::Vector2 m_RandomOffset;
};
