#pragma once

#include "core/time/VelkarTimer.h"
#include "engine/scene/Layers.h"
#include "game/player/projectiles/LaserBeamVisual.h"
#include "game/player/projectiles/ProjectileComponent.h"

class PhysicsUpdateController;

/// A beam that stays on its muzzle. After a warning line it grows up to the first wall, and hurts whatever it touches
/// at a steady rate. Its lifetime includes the warning.
class LaserComponent : public ProjectileComponent {
public:
    static constexpr std::string_view INDESTRUCITBLE_WALL_LAYER = "IndestructibleWall";
    static constexpr float MAX_BEAM_LENGTH = 50.0f;
    static constexpr float SCALE_IN_TIME = 0.2f;  // seconds over which warning and beam widen
    static constexpr float DISABLE_TIME = 0.07f;  // and over which the beam narrows at its end
    static constexpr float MIN_DELAY_BETWEEN_PARTICLES = 0.3f;

    static void Describe(Engine::Fields<LaserComponent>& fields);

    void Init(float lifetime, float speed, float damage, bool playSFX) override;
    /// A warning time above 0 replaces the authored one.
    void Init(float lifetime, float speed, float damage, float warningTime);
    /// It then lives that long, as if just begun.
    void ExtendByDuration(float duration);
    void Kill() { SetLifetime(0.0f); }
    /// The other looks are hidden at once; the current ones show from the next step.
    void SwitchToPrimaryVisual();
    /// Without a secondary beam look the beam keeps its primary looks.
    void SwitchToSecondaryVisual();
    float ElapsedTime() const { return m_TotalTime - m_Lifetime; }
    /// The run's, found once.
    Engine::Ref<PhysicsUpdateController> PhysicsUpdater();

    eColliderType ColliderType() const override { return eColliderType::PROJECTILE_BEAM; }
    void ShowDestructionParticles() override;
    void FixedUpdateProjectileComponent(float deltaTime) override;
    void OnProjectileRemoved() override;

    /// Raised when the beam is released, and then cleared.
    Engine::Event<Engine::Ref<LaserComponent>> OnLaserDone;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    /// Its contacts come through its LaserColliders alone.
    void OnTriggerEnter2D(Engine::Collider2D& other) override {}

    float m_BeamWidth = 1.0f;
    float m_CurrentBeamLength = 0.0f;

private:
    static void Hide(const Engine::Ref<LaserBeamVisual>& look);
    float TargetLength() const;
    void UpdateWarning(float growth);
    void UpdateBeam(float growth);
    void OnBeamEnter(Engine::Collider2D& other);
    void OnBeamStay(Engine::Collider2D& other);
    std::string SoundTag() const;

    float m_BeamVisualScaler = 1.0f;
    Engine::Ref<LaserBeamVisual> m_WarningVisual;
    Engine::Ref<LaserBeamVisual> m_BeamVisual;
    Engine::Ref<LaserBeamVisual> m_SecondaryWarningVisual;
    Engine::Ref<LaserBeamVisual> m_SecondaryBeamVisual;
    Engine::Ref<LaserCollider> m_BeamCollider;
    Engine::Ref<LaserCollider> m_SecondaryBeamCollider;
    int m_HitsPerSecond = 1;
    float m_WarningTime = 0.5f;
    Engine::Ref<Engine::AudioClip> m_StartSFX;
    Engine::Ref<Engine::AudioClip> m_LoopSFX;
    Engine::Ref<Engine::AudioClip> m_EndSFX;

    std::map<Engine::Ref<Engine::Collider2D>, float> m_TimeSinceLastDamageHit;
    float m_TotalTime = 0.0f;
    float m_TargetBeamLength = 0.0f;
    float m_CurrentBeamWidth = 0.0f;
    Engine::Vector3 m_FiringLocationRotation{0.0f, 0.0f, 0.0f};  // about the view axis only
    float m_TimeBetweenDamageHits = 1.0f;
    Engine::LayerMask m_LayerMask;
    Engine::Vector3 m_WidthOffset{0.0f, 0.0f, 0.0f};
    bool m_CanShowParticles = true;
    VelkarTimer m_ParticleDelayTimer{MIN_DELAY_BETWEEN_PARTICLES};
    bool m_HasPlayedSFX = false;
    Engine::Ref<LaserBeamVisual> m_CurrentWarningVisual;
    Engine::Ref<LaserBeamVisual> m_CurrentBeamVisual;
    Engine::Ref<PhysicsUpdateController> m_PhysicsUpdater;
};

/// Counts toward a mission when the hero has been right beside it and got away.
class DroneLaserComponent final : public LaserComponent {
public:
    static void Describe(Engine::Fields<DroneLaserComponent>& fields);

    using LaserComponent::Init;
    void Init(float lifetime, float speed, float damage, bool playSFX) override;
    void FixedUpdateProjectileComponent(float deltaTime) override;
    void OnProjectileRemoved() override;

private:
    void ReportNearMiss();

    float m_NearMissWidthIn = 0.5f;
    Engine::Vector2 m_NearMissDisplacementVectorIn{0.0f, 0.0f};  // from the beam's middle to each side's ray
    bool m_PlayerWasInLeftRange = false;
    bool m_PlayerWasInRightRange = false;
    bool m_HasNearMissedPlayer = false;
};
