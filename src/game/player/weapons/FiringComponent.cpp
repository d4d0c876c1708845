/*
 * Feeds a gun of the run from the road's pools. The pool is looked up before the base Init, so
 * GetProjectile can already serve it there. Each spawned shot goes to the ProjectileController,
 * which must be registered by then.
 */
#include "game/player/weapons/FiringComponent.h"

#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/player/projectiles/ProjectileController.h"

using namespace Engine;

ENGINE_CLASS(FiringComponent, BaseFiringComponent);

void FiringComponent::Init(const FiringData& data) {
    m_Pool = InGameServiceLocator::Find<RoadObjectPool>();
    BaseFiringComponent::Init(data);
}

// None before Init, which finds the pools.
Ref<GameObject> FiringComponent::GetProjectile() {
    return m_Pool ? m_Pool->GetProjectile(ProjectilePrefab()) : nullptr;
}

void FiringComponent::InitProjectile(ProjectileComponent& projectile) {
    // A shot of speed 30 from a gun moving at 10 flies at 40.
    projectile.Init(MaxLifetime(), Speed() + m_MovingSpeed, Damage(), !m_IsTrishotFiring);
}

void FiringComponent::OnProjectileSpawned(ProjectileComponent& projectile) {
    InGameServiceLocator::Find<ProjectileController>()->Add(&projectile);
}
