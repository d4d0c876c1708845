#pragma once

#include "game/player/weapons/BaseFiringComponent.h"

class RoadObjectPool;

/// A gun of the run: its shots come from the road's pools and go to the projectile controller.
class FiringComponent final : public BaseFiringComponent {
public:
    void Init(const FiringData& data = {}) override;

private:
    Engine::Ref<Engine::GameObject> GetProjectile() override;
    void InitProjectile(ProjectileComponent& projectile) override;
    void OnProjectileSpawned(ProjectileComponent& projectile) override;

    Engine::Ref<RoadObjectPool> m_Pool;
};
