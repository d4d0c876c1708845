#pragma once

#include "game/foundation/loop/IOrderableExecution.h"
#include "game/player/projectiles/ProjectileComponent.h"

class WorldShifter;

/// Ages, moves and releases every shot of the run, the hero's and the enemies'.
class ProjectileController final : public Engine::Component, public IOrderableExecution {
public:
    static constexpr std::string_view ENEMY_LAYER_NAME = "EnemyProjectile";

    static void Describe(Engine::Fields<ProjectileController>& fields);

    void Add(Engine::Ref<ProjectileComponent> projectile);
    void RemoveAllProjectiles();
    void RemoveAllEnnemyProjectiles();
    const std::vector<Engine::Ref<ProjectileComponent>>& Projectiles() const { return m_Projectiles; }

    void OnAwake() override;
    void OnPhysicsUpdate() override;
    void OnLatePhysicsUpdate() override;

private:
    void RemoveProjectile(Engine::Ref<ProjectileComponent> projectile);
    void OnWorldShifted(Engine::Vector3 shift);

    int ENEMY_PROJECTILE_LAYER = -1;  // the index of ENEMY_LAYER_NAME, from the wake on
    Engine::Ref<WorldShifter> m_Shifter;
    std::vector<Engine::Ref<ProjectileComponent>> m_Projectiles;
};
