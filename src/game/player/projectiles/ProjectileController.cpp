/*
 * Keeps the live shots in one list and takes them through each physics step in a fixed order: age,
 * release, move. A further pass, after the physics step, advances the swept shots. Destroying a
 * shot leaves it on the list; it goes back to the pool in the ageing pass that finds it waiting
 * for removal.
 */
#include "game/player/projectiles/ProjectileController.h"

#include "game/enemies/common/FrameRounding.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/run/road/WorldShifter.h"

using namespace Engine;

ENGINE_CLASS(ProjectileController, Component);

void ProjectileController::Describe(Fields<ProjectileController>& fields) {
    fields.Optional("m_Shifter", &ProjectileController::m_Shifter);
}

void ProjectileController::OnAwake() {
    ENEMY_PROJECTILE_LAYER = Layers::Find(ENEMY_LAYER_NAME);
    if (m_Shifter) m_Shifter->OnWorldShifted.Add(this, &ProjectileController::OnWorldShifted);
}

void ProjectileController::Add(Ref<ProjectileComponent> projectile) {
    projectile->GetTransform()->SetParent(GetTransform());
    m_Projectiles.push_back(projectile);
}

void ProjectileController::RemoveAllProjectiles() {
    // The size is read afresh each turn, so a shot added meanwhile does not upset the loop.
    for (size_t i = 0; i < m_Projectiles.size(); ++i) m_Projectiles[i]->DestroyProjectile();
}

void ProjectileController::RemoveAllEnnemyProjectiles() {
    for (size_t i = 0; i < m_Projectiles.size(); ++i) {
        if (m_Projectiles[i]->GetGameObject()->Layer() == ENEMY_PROJECTILE_LAYER) m_Projectiles[i]->DestroyProjectile();
    }
}

void ProjectileController::OnPhysicsUpdate() {
    const float deltaTime = Time::DeltaTime();
    // Both loops below dereference every entry, so nulls must go first.
    std::erase(m_Projectiles, nullptr);
    // Backwards, so that a shot fired by another's removal is not aged in this pass.
    for (size_t i = m_Projectiles.size(); i-- > 0;) {
        // A copy, since RemoveProjectile erases the element that a reference would name.
        const Ref<ProjectileComponent> projectile = m_Projectiles[i];
        const float left = projectile->Lifetime() - deltaTime;
        projectile->SetLifetime(left <= kFrameTimeRounding ? 0.0f : left);
        if (projectile->WaitingRemoval()) RemoveProjectile(projectile);
    }
    // A pass of its own, so that released shots are not moved.
    for (size_t i = 0; i < m_Projectiles.size(); ++i) m_Projectiles[i]->FixedUpdateProjectileComponent(deltaTime);
}

void ProjectileController::OnLatePhysicsUpdate() {
    for (const Ref<ProjectileComponent>& projectile : m_Projectiles) projectile->AdvanceSweptShot(Time::DeltaTime());
}

void ProjectileController::RemoveProjectile(Ref<ProjectileComponent> projectile) {
    // The hook runs before the shot is given back; the release comes last, as the pool may then
    // reuse the object.
    projectile->OnProjectileRemoved();
    std::erase(m_Projectiles, projectile);
    projectile->SetFollowTransform(nullptr);
    InGameServiceLocator::Find<RoadObjectPool>()->ReleaseProjectile(projectile->ID(), projectile->GetGameObject());
}

void ProjectileController::OnWorldShifted(Vector3 shift) {
    for (const Ref<ProjectileComponent>& projectile : m_Projectiles) projectile->GetTransform()->Translate(shift);
}
