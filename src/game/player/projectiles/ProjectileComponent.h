#pragma once

#include "core/time/VelkarTimer.h"
#include "engine/base/Gradient.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/colliders/Collider2D.h"
#include "game/foundation/collision/ICollisionHandler.h"

class VisibilityUpdater;
namespace Engine {
class AudioClip;
class ParticleSystem;
class Rigidbody2D;
class TrailRenderer;
}  // namespace Engine

/// A pooled shot. It flies along its up vector; the ProjectileController ages and moves it, and the collision rules
/// deal its damage.
class ProjectileComponent : public Engine::Component, public ICollisionHandler, public Engine::IContactListener2D {
public:
    /// Seconds over which a destroyed shot's trail fades.
    static constexpr float TRAIL_REMOVE_TIME = 0.15f;

    static void Describe(Engine::Fields<ProjectileComponent>& fields);

    virtual void Init(float lifetime, float speed, float damage, bool playSFX);
    /// A harmless shot, which its gun moves.
    virtual void InitPreview(float speed);
    virtual void ShowDestructionParticles();
    /// The shot stops hurting; its controller releases it once its trail has faded.
    virtual void DestroyProjectile();
    virtual void FixedUpdateProjectileComponent(float deltaTime);
    /// After the physics step: a swept shot only now covers the stretch that its hit box has tested.
    void AdvanceSweptShot(float deltaTime);
    virtual void OnProjectileRemoved() {}

    /// The key of its pool.
    const std::string& ID() const { return m_ID; }
    int RequiredPoolSize() const { return m_PoolSize; }
    bool WaitingRemoval() const { return m_WaitingRemoval; }
    /// Destroyed, though perhaps not yet released.
    bool IsSpent() const { return m_WaitingRemoval || m_RemovingTrail; }
    float Damage() const { return m_Damage; }
    void SetDamage(float damage) { m_Damage = damage; }
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    float Lifetime() const { return m_Lifetime; }
    /// At 0 or less it is marked for removal.
    void SetLifetime(float seconds);
    Engine::Vector2 Direction() const { return m_Direction; }
    /// The muzzle that fired it.
    Engine::Ref<Engine::Transform> FollowTransform() const { return m_FollowTransform; }
    void SetFollowTransform(Engine::Ref<Engine::Transform> muzzle) { m_FollowTransform = muzzle; }
    /// A shot that has one is swept.
    Engine::Ref<Engine::Collider2D> DistanceCollider() const { return m_DistanceCollider; }

    eColliderType ColliderType() const override { return eColliderType::PROJECTILE; }
    Engine::Ref<Engine::Collider2D> Collider() const final { return m_Collider; }

    void OnAfterLoad() override;

protected:
    using Clips = std::vector<Engine::Ref<Engine::AudioClip>>;

    static Engine::Ref<Engine::AudioClip> PickClip(const Clips& clips);
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

    Engine::Ref<Engine::Collider2D> m_Collider;
    Engine::Vector2 m_Direction;
    float m_Speed = 0.0f;
    float m_Lifetime = 0.0f;

private:
    void StartEffects();
    void MoveForward(float deltaTime);

    std::string m_ID;
    int m_PoolSize = 20;
    Engine::Ref<Engine::GameObject> m_Visuals;
    Engine::Ref<Engine::Rigidbody2D> m_Rigidbody;
    Engine::Ref<Engine::Collider2D> m_DistanceCollider;
    Engine::Ref<VisibilityUpdater> m_VisibilityUpdater;
    Engine::Ref<Engine::TrailRenderer> m_Trail;
    float m_TrailTime = 0.5f;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_Particles;
    std::string m_DestroyParticlesKey = "Particles/Bullets/BulletParticles1";
    bool m_UseGradientForOndestroyedParticles = false;
    Engine::Gradient m_OnDestroyedParticleColor;
    Clips m_AppearSFX;
    bool m_PanAudio = false;

    Engine::Ref<Engine::Transform> m_FollowTransform;
    float m_Damage = 0.0f;
    bool m_WaitingRemoval = false;
    bool m_RemovingTrail = false;
    VelkarTimer m_TrailRemovalTimer{1.0f};
};
