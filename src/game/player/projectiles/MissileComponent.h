#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Layers.h"
#include "game/player/projectiles/ProjectileComponent.h"

/// A shot that turns toward a target: one that it finds for itself, one that it is given, or else the hero.
class MissileComponent : public ProjectileComponent {
public:
    static constexpr float SEEK_RADIUS = 10.0f;
    static constexpr float START_SPEED_RATIO = 0.25f;
    static constexpr float LERP_SPEED_DURATION = 1.0f;
    static constexpr float PERFECT_MODE_ACCELERATION = 30.0f;  // speed gained a second while it points straight

    static void Describe(Engine::Fields<MissileComponent>& fields);

    void Init(float lifetime, float speed, float damage, bool playSFX) override;
    void DestroyProjectile() override;
    void FixedUpdateProjectileComponent(float deltaTime) override;

    void AssignTarget(Engine::Ref<Engine::Collider2D> target);
    /// Until the next launch it points straight at its target and keeps speeding up.
    void TurnPerfectModeOn() {
        m_PerfectMode = true;
        m_RotateAfterOvershootingTarget = true;
    }
    void ResetPerfectMode() {
        m_PerfectMode = false;
        m_RotateAfterOvershootingTarget = m_CachedOvershootTargeting;
    }

protected:
    void Awake() override;

private:
    Engine::Vector2 TargetPosition() const;
    void Steer(float deltaTime);
    void SeekTarget();

    float m_TurnSpeed = 0.75f;  // the fraction of the remaining angle that it closes in a second
    float m_TurnAcceleration = 0.0f;
    bool m_LerpSpeed = false;
    float m_LerpSpeedDuration = LERP_SPEED_DURATION;
    float m_StartSpeedRatio = START_SPEED_RATIO;
    Engine::Ease m_EaseType = Engine::Ease::Linear;
    bool m_SeekNewTarget = false;
    Engine::LayerMask m_TargetLayers;
    bool m_RotateAfterOvershootingTarget = false;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_TrailParticleSystems;

    Engine::Ref<Engine::Collider2D> m_Target;
    float m_StartingTurnSpeed = std::numeric_limits<float>::quiet_NaN();  // as authored, taken at the first launch
    float m_EndSpeed = 0.0f;
    float m_FlightTime = 0.0f;
    bool m_AimForward = false;  // the target lay further up the road when it was assigned
    bool m_PerfectMode = false;
    bool m_CachedOvershootTargeting = false;  // as authored
};

/// Counts toward a mission when it grazes the hero and flies on.
class DroneMissile final : public MissileComponent {
public:
    static void Describe(Engine::Fields<DroneMissile>& fields);

    void Init(float lifetime, float speed, float damage, bool playSFX) override;
    void FixedUpdateProjectileComponent(float deltaTime) override;

private:
    float m_NearMissRadiusIn = 1.1f;
    float m_NearMissRadiusOut = 1.5f;
    bool m_PlayerWasInRange = false;
    bool m_HasNearMissedPlayer = false;
};
