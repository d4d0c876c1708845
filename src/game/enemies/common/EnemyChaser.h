#pragma once

#include <memory>

#include "core/random/Random.h"
#include "core/time/VelkarTimer.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/scene/Component.h"
#include "game/foundation/collision/ICollisionHandler.h"

class HealthComponent;
class PlayerCar;
class RoadObjectPool;

namespace Engine {
class BoxCollider2D;
class Rigidbody2D;
}  // namespace Engine

namespace TavixStudios::Velkar::Enemy {

class EnemyConfig;
class EnemyFlashOnDamaged;

/// An enemy that drives after the hero. Each frame it is given a point to steer for, and leans into the turn.
class EnemyChaser : public Engine::Component,
                    public ICollisionHandler,
                    public SeededRandom::ISeed,
                    public Engine::IContactListener2D {
public:
    static constexpr float DEFAULT_TARGET_EASING_DISTANCE_Y = 1.0f;
    static constexpr float DEFAULT_ACCELERATION_TIME = 0.5f;
    static constexpr float DEFAULT_STEERING_MULTIPLIER_X = 10.0f;
    static constexpr float MAX_ANGLE = 25.0f;                // degrees of lean at full sideways speed
    static constexpr float MAX_DEGREES_PER_SECOND = 200.0f;  // of the lean

    static void Describe(Engine::Fields<EnemyChaser>& fields);

    eColliderType ColliderType() const final { return eColliderType::ENEMY_CAR; }
    Engine::Ref<Engine::Collider2D> Collider() const final;
    int Health() const;

    void SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) final;
    int GetSeedOffset() const final { return 0; }

    virtual void Initialize(int health, Engine::Ref<PlayerCar> playerCar, Engine::Ref<EnemyConfig> enemyConfig,
                            const std::shared_ptr<SeededRandom::Random>& random);
    /// One frame of steering.
    virtual void SetTargetPosition(Engine::Vector2 target);

protected:
    void Awake() override;

    virtual void SetVelocityX(float targetX);
    void SetVelocityY(float targetY);
    void SetVisualAngle(float direction);
    void ApplyVelocity();

    Engine::Ref<Engine::Rigidbody2D> m_RigidBody;
    Engine::Ref<Engine::BoxCollider2D> m_Collider;
    Engine::Ref<HealthComponent> m_HealthComponent;
    Engine::Ref<EnemyFlashOnDamaged> m_DamageFlash;
    float m_SteeringMultiplierX = DEFAULT_STEERING_MULTIPLIER_X;  // sideways speed wanted for each unit still to go

    Engine::Ref<PlayerCar> m_PlayerCar;
    Engine::Ref<EnemyConfig> m_Config;
    Engine::Ref<RoadObjectPool> m_RoadObjectPool;
    std::shared_ptr<SeededRandom::Random> m_Random;
    Engine::Vector2 m_Velocity;  // as commanded; contacts change the body's own
    VelkarTimer m_InvulnerabilityTimer{1.0f};

private:
    void OnTriggerEnter2D(Engine::Collider2D& other) final;
    void OnTriggerStay2D(Engine::Collider2D& other) final;
    void OnTriggerExit2D(Engine::Collider2D& other) final;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) final;
    void OnCollisionStay2D(const Engine::Collision2D& collision) final;
    void OnCollisionExit2D(const Engine::Collision2D& collision) final;

    float m_TargetEasingDistanceY =
        DEFAULT_TARGET_EASING_DISTANCE_Y;  // the catching up fades out within this distance of the target
    float m_AccelerationTime = DEFAULT_ACCELERATION_TIME;  // seconds from standing to the hero's speed
};

}  // namespace TavixStudios::Velkar::Enemy
