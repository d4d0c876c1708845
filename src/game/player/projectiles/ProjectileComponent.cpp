/*
 * Carries a pooled shot from launch to removal. Launch switches back on what the last removal
 * switched off, and each fixed step either moves the body or stretches a box over the path to be
 * covered. Removal only sets a flag, at once for a shot without a trail and after a short fade for
 * one with a trail. Contacts are not resolved here but handed to the collision mediator.
 */
#include "game/player/projectiles/ProjectileComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/colliders/BoxCollider2D.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/particles/TrailRenderer.h"
#include "game/foundation/collision/CollisionMediator.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "media/audio/AudioManager.h"
#include "presentation/cameras/VisibilityUpdater.h"
#include "presentation/effects/particles/SelfCleaningParticleSystem.h"

using TavixStudios::Velkar::Common::SelfCleaningParticleSystem;

using namespace Engine;

namespace {

constexpr float kBurstDepth = -33.0f;
constexpr float kSoundInterval = 0.1f;

}  // namespace

ENGINE_CLASS(ProjectileComponent, Component);

void ProjectileComponent::Describe(Fields<ProjectileComponent>& fields) {
    fields.Required("m_ID", &ProjectileComponent::m_ID).NamesResource();
    fields.Optional("m_DestroyParticlesKey", &ProjectileComponent::m_DestroyParticlesKey).NamesResource();
    fields.Optional("m_PoolSize", &ProjectileComponent::m_PoolSize);
    fields.Optional("m_Visuals", &ProjectileComponent::m_Visuals);
    fields.Optional("m_Collider", &ProjectileComponent::m_Collider);
    fields.Optional("m_DistanceCollider", &ProjectileComponent::m_DistanceCollider);
    fields.Optional("m_VisibilityUpdater", &ProjectileComponent::m_VisibilityUpdater);
    fields.Optional("m_Trail", &ProjectileComponent::m_Trail);
    fields.Optional("m_TrailTime", &ProjectileComponent::m_TrailTime);
    fields.Optional("m_Particles", &ProjectileComponent::m_Particles);
    fields.Optional("m_UseGradientForOndestroyedParticles", &ProjectileComponent::m_UseGradientForOndestroyedParticles);
    fields.Optional("m_OnDestroyedParticleColor", &ProjectileComponent::m_OnDestroyedParticleColor);
    fields.Optional("m_AppearSFX", &ProjectileComponent::m_AppearSFX);
    fields.Optional("m_PanAudio", &ProjectileComponent::m_PanAudio);
}

void ProjectileComponent::OnAfterLoad() {
    m_Rigidbody = GetComponent<Rigidbody2D>();
    // An authored collider wins; otherwise the first one found on the object or its children is
    // taken, even if it is inactive.
    if (!m_Collider) m_Collider = GetComponentInChildren<Collider2D>(Search::IncludeInactive);
}

// An empty list gives null, which the launch takes as no sound.
Ref<AudioClip> ProjectileComponent::PickClip(const Clips& clips) {
    return clips.empty() ? nullptr : clips[Random::Range(0, static_cast<int>(clips.size()))];
}

void ProjectileComponent::Init(float lifetime, float speed, float damage, bool playSFX) {
    if (m_Visuals) m_Visuals->SetActive(true);
    StartEffects();
    if (m_Collider) m_Collider->SetEnabled(true);
    // The flags must be cleared before the lifetime is set, because SetLifetime can only raise the
    // removal flag. A launch with a lifetime of 0 is therefore marked for removal straight away.
    m_WaitingRemoval = m_RemovingTrail = false;
    m_Speed = speed;
    SetLifetime(lifetime);
    m_Damage = damage;
    if (m_VisibilityUpdater) {
        // Removing first keeps a single subscription when the last flight ended without
        // DestroyProjectile. The member is virtual, so a derived class's override is what runs.
        m_VisibilityUpdater->RemoveBecameInvisible({this, &ProjectileComponent::DestroyProjectile});
        m_VisibilityUpdater->AddBecameInvisible({this, &ProjectileComponent::DestroyProjectile});
    }
    // The heading is read from the transform, so the shot must be placed and turned before it is
    // launched.
    m_Direction = Vectors::Normalized(Vectors::XY(GetTransform()->Up()));

    const Ref<AudioClip> clip = playSFX ? PickClip(m_AppearSFX) : nullptr;
    if (clip && m_PanAudio) AudioManager::Instance()->PlayPaningSFX(clip, GetTransform()->Position().x, kSoundInterval);
    if (clip && !m_PanAudio) AudioManager::Instance()->PlaySFX(clip);
}

// Lifetime, direction and removal flags stay untouched and no sound is played; a preview only gets
// a speed and its effects.
void ProjectileComponent::InitPreview(float speed) {
    if (m_Collider) m_Collider->SetEnabled(false);
    if (m_DistanceCollider) m_DistanceCollider->SetEnabled(false);
    m_Speed = speed;
    StartEffects();
}

void ProjectileComponent::StartEffects() {
    if (m_Trail) {
        // Clearing drops the points of the last flight, which would otherwise be joined to the new
        // position by a streak. The duration is set again because DestroyProjectile shortens it.
        m_Trail->Clear();
        m_Trail->SetDuration(m_TrailTime);
    }
    for (const Ref<ParticleSystem>& particles : m_Particles) particles->Play();
}

void ProjectileComponent::SetLifetime(float seconds) {
    m_Lifetime = seconds;
    // The flag latches: after a call with 0, a call with 2 changes the lifetime but does not
    // cancel the removal. Only a new launch clears it.
    m_WaitingRemoval |= seconds <= 0.0f;
}

void ProjectileComponent::DestroyProjectile() {
    if (m_Trail) {
        // The object has to outlive its hit so that the trail can fade, so the visuals and the
        // collider go now and the removal flag follows when the timer is done.
        m_RemovingTrail = true;
        m_Trail->SetDuration(TRAIL_REMOVE_TIME);
        if (m_Visuals) m_Visuals->SetActive(false);
        if (m_Collider) m_Collider->SetEnabled(false);
        m_TrailRemovalTimer.Start(TRAIL_REMOVE_TIME);
    } else {
        m_WaitingRemoval = true;
    }
    if (m_VisibilityUpdater)
        m_VisibilityUpdater->RemoveBecameInvisible({this, &ProjectileComponent::DestroyProjectile});
    for (const Ref<ParticleSystem>& particles : m_Particles) particles->Stop();
}

void ProjectileComponent::ShowDestructionParticles() {
    if (m_DestroyParticlesKey.empty()) return;
    const auto object = InGameServiceLocator::Find<RoadObjectPool>()->GetParticleSystem(m_DestroyParticlesKey);
    if (!object) return;
    // The burst is an object of its own from the pool, so it can play on after the shot has gone.
    // Its depth is fixed, whatever the depth of the shot.
    object->GetTransform()->SetPosition(Vectors::WithZ(GetTransform()->Position(), kBurstDepth));
    const auto burst = object->GetComponent<SelfCleaningParticleSystem>();
    if (m_UseGradientForOndestroyedParticles) {
        for (const Ref<ParticleSystem>& particles : burst->ParticleSystems()) {
            particles->Settings().colorOverLife = m_OnDestroyedParticleColor;
        }
    }
    burst->Play(m_DestroyParticlesKey);
}

void ProjectileComponent::FixedUpdateProjectileComponent(float deltaTime) {
    // The fade is timed by these steps, so a shot with a trail must go on being stepped after
    // DestroyProjectile or it would not reach removal.
    if (m_RemovingTrail) {
        m_TrailRemovalTimer.Update();
        if (m_TrailRemovalTimer.IsDone()) {
            m_WaitingRemoval = true;
            m_RemovingTrail = false;
        }
    }
    if (IsSpent()) return;
    // The stretch needs both a distance collider and a main collider that is a box; any other shot
    // is simply moved.
    const Ref<BoxCollider2D> box = m_DistanceCollider ? m_Collider.As<BoxCollider2D>() : nullptr;
    if (!box) return MoveForward(deltaTime);
    // Stretched over this frame's flight, so that the physics step sees all that lies on the way.
    box->GetTransform()->Parent()->SetLocalScale({1.0f, std::max(1.0f, m_Speed * deltaTime / box->Size().y), 1.0f});
}

void ProjectileComponent::AdvanceSweptShot(float deltaTime) {
    // Covers the same speed times step that the box was stretched over, so it needs the same
    // deltaTime. Shots without a distance collider are skipped, as MoveForward has moved them.
    if (m_DistanceCollider && !IsSpent())
        m_Rigidbody->SetPosition(m_Rigidbody->Position() + m_Direction * m_Speed * deltaTime);
}

void ProjectileComponent::MoveForward(float deltaTime) {
    // m_Direction has to be of unit length for m_Speed to mean units per second.
    m_Rigidbody->MovePosition(Vectors::XY(GetTransform()->Position()) + m_Direction * m_Speed * deltaTime);
}

void ProjectileComponent::OnTriggerEnter2D(Collider2D& other) {
    CollisionMediator::Instance()->AddTriggerEnter2D(m_Collider, other);
}
