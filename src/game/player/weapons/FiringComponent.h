#pragma once

#include "game/player/weapons/BaseFiringComponent.h"

/// A gun of the run: its shots come from the road's pools and go to the projectile controller.
class FiringComponent final : public BaseFiringComponent {
private:
    Engine::Ref<Engine::GameObject> GetProjectile() override;
    void InitProjectile(ProjectileComponent& projectile) override;
    void OnProjectileSpawned(ProjectileComponent& projectile) override;
};
