#pragma once

#include "game/foundation/collision/CollisionMediator.h"

class ProjectileComponent;

/// What each kind of contact does: who hears of it, and the damage that belongs to neither partner alone.
/// It stands beside the run's CollisionMediator.
class CollisionRules final : public Engine::Component {
public:
    CollisionRules() : Component(Passive{}) {}

private:
    using sPair = CollisionMediator::sPair;

    void Awake() override;
    void HandleAnyToProjectileTriggerEnterOrStay(const sPair& pair);
    void ProjectileHurtHealthComponent(ICollisionHandler& projectileHandler, ICollisionHandler& damageable);

    /// For each projectile that has hit something in this frame, the nearest of what it touches, if any is ahead.
    std::map<const ProjectileComponent*, Engine::Ref<Engine::Collider2D>> m_LowestProjectileHits;
};
