#include "game/player/weapons/FiringComponent.h"

#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/player/projectiles/ProjectileController.h"

using namespace Engine;

ENGINE_CLASS(FiringComponent, BaseFiringComponent);

Ref<GameObject> FiringComponent::GetProjectile() {
    return InGameServiceLocator::Find<RoadObjectPool>()->GetProjectile(Data().ProjectilePrefab);
}

void FiringComponent::InitProjectile(ProjectileComponent& projectile) {
    projectile.Init(Data().MaxLifetime, Data().Speed + m_MovingSpeed, Data().Damage, !m_IsTrishotFiring);
}

void FiringComponent::OnProjectileSpawned(ProjectileComponent& projectile) {
    InGameServiceLocator::Find<ProjectileController>()->Add(&projectile);
}
