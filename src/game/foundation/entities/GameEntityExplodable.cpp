/*
 * Adds a delayed blast to a destructible. OnDestroyEntity starts the timer and at once shows the
 * effect and shakes the camera, while the damage waits for the timer to call Explode. Explode
 * searches one circle for the player and another for obstacles, through DamageWithin. The timer
 * moves only through Update, and OnRemoved stops it.
 */
#include "game/foundation/entities/GameEntityExplodable.h"

#include "engine/physics/Physics2D.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/meta/economy/heroes/CarUtilities.h"
#include "game/player/health/HealthComponent.h"
#include "game/run/road/WorldShifter.h"
#include "presentation/cameras/shake/ICameraShake.h"
#include "presentation/effects/particles/ExplosionGlow.h"
#include "presentation/effects/particles/SelfCleaningParticleSystem.h"

using TavixStudios::Velkar::Common::SelfCleaningParticleSystem;
using TavixStudios::Velkar::Utilities::Particle::ExplosionGlow;

using namespace Engine;

ENGINE_CLASS(GameEntityExplodable, GameEntityDestructible);

void GameEntityExplodable::Describe(Fields<GameEntityExplodable>& fields) {
    using Self = GameEntityExplodable;
    fields.Optional("m_ExplosionScale", &Self::m_ExplosionScale);
    fields.Optional("m_ExplosionParticleKey", &Self::m_ExplosionParticleKey).NamesResource();
    fields.Optional("m_ExplosionShakeIntensity", &Self::m_ExplosionShakeIntensity);
    fields.Optional("m_ExplosionShakeDuration", &Self::m_ExplosionShakeDuration);
}

void GameEntityExplodable::Awake() {
    GameEntityDestructible::Awake();
    // Added once here and not in InternalInit, which runs at each placement and would add the
    // listener again, so that one blast would hurt several times.
    m_ExplosionTimer.m_OnDone.Add(this, &GameEntityExplodable::Explode);
}

void GameEntityExplodable::InternalInit() {
    GameEntityDestructible::InternalInit();
    // The data may name an empty key, which replaces the member's default, so the default is put
    // back here.
    if (m_ExplosionParticleKey.empty()) m_ExplosionParticleKey = EXPLOSION_PARTICLE_KEY;
}

void GameEntityExplodable::Update() {
    GameEntityDestructible::Update();
    m_ExplosionTimer.Update();
}

void GameEntityExplodable::OnRemoved() {
    GameEntityDestructible::OnRemoved();
    m_ExplosionPlayerOverrideDamage.reset();
    // A timer still running at removal must not go off in the entity's next placement.
    m_ExplosionTimer.Stop();
}

// Leaves a wreck without a blast: nothing here starts the timer, the effect or the shake.
void GameEntityExplodable::SetToDestroyedState() {
    DrainHealth();
    ReleaseHealthBar();
    BecomeWreck();
}

void GameEntityExplodable::OnDestroyEntity(Vector2 velocity, Vector2 contactPoint) {
    GameEntityDestructible::OnDestroyEntity(velocity, contactPoint);
    m_ExplosionTimer.Start(AttributeData.ExplosionDelay);
    ShowExplosion();
    if (const auto cameras = InGameServiceLocator::Find<ICameraShake>()) {
        cameras->Shake(m_ExplosionShakeIntensity, m_ExplosionShakeDuration);
    }
}

// The effect moves with the world, and plays only when it has both of its parts.
void GameEntityExplodable::ShowExplosion() {
    const Ref<GameObject> effect =
        GetRoadObjectPool() ? GetRoadObjectPool()->GetParticleSystem(m_ExplosionParticleKey) : nullptr;
    if (!effect) return;
    const Ref<Transform> transform = effect->GetTransform();
    if (const auto shifter = InGameServiceLocator::Find<WorldShifter>())
        transform->SetParent(shifter->ShiftedTransform());
    // This is a world position, so it is set after the change of parent. An entity at z 2 gets its
    // effect at z -8.
    transform->SetPosition(GetTransform()->Position() + Vector3(0.0f, 0.0f, PARTICLE_Z_DEPTH));
    transform->SetLocalScale(Vector3(m_ExplosionScale));
    const auto player = effect->GetComponent<SelfCleaningParticleSystem>();
    const auto glow = effect->GetComponent<ExplosionGlow>();
    // An effect that can't play goes straight back to the pool under the key it was taken with.
    if (!player || !glow) return GetRoadObjectPool()->ReleaseParticleSystem(m_ExplosionParticleKey, effect);
    player->Play(m_ExplosionParticleKey);
    glow->Play();
}

void GameEntityExplodable::Explode() {
    // The override is tested for being set, not for its value, so an override of 0 makes the blast
    // harmless to the player. Damage to obstacles is not affected by it.
    const int playerDamage = m_ExplosionPlayerOverrideDamage ? Mathf::ToInt(*m_ExplosionPlayerOverrideDamage)
                                                             : AttributeData.ExplosionPlayerDamage;
    DamageWithin(AttributeData.ExplosionPlayerRadius, PLAYER_LAYER, eColliderType::PLAYER_CAR, playerDamage);
    DamageWithin(AttributeData.ExplosionObstacleRadius, DESTRUCTIBLES_LAYER, eColliderType::OBSTACLE,
                 AttributeData.ExplosionObstacleDamage);
}

// Damage does not fall with distance: at radius 3, a victim 0.5 away and one 2.9 away lose the
// same. The layer narrows the search, and the handler's type then decides. Colliders without
// health or a handler are passed over.
void GameEntityExplodable::DamageWithin(float radius, std::string_view layer, eColliderType victims, int damage) {
    const Vector2 center = GetTransform()->Position();
    for (const auto& collider :
         Physics2D::OverlapCircleAll(center, radius, LayerMask::Of({layer}), OVERLAP_CIRCLE_COUNT)) {
        const Ref<HealthComponent> health = CarUtilities::GetHealthComponent(collider);
        const Ref<ICollisionHandler> handler = collider->GetComponentInParent<ICollisionHandler>();
        if (health && handler && handler->ColliderType() == victims) health->Hit(static_cast<float>(damage));
    }
}
