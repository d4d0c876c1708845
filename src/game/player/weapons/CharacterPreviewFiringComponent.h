#pragma once

#include "game/player/weapons/BaseFiringComponent.h"

class GameObjectPool;

/// The gun of a hero on show. It keeps a few harmless shots of its own, and runs its schedule itself.
class CharacterPreviewFiringComponent final : public BaseFiringComponent {
public:
    /// The local height at which a shot vanishes, unless the preview's template gives the top of its own frame.
    static constexpr float TOP_CLIP_POSITION = 25.0f;
    static constexpr int POOL_SIZE = 3;

    static void Describe(Engine::Fields<CharacterPreviewFiringComponent>& fields);

private:
    void FixedUpdate() override;
    Engine::Ref<Engine::GameObject> GetProjectile() override;
    void InitProjectile(ProjectileComponent& projectile) override;
    void OnProjectileSpawned(ProjectileComponent& projectile) override {}

    Engine::Ref<Engine::GameObject> m_ProjectilePoolHolder;  // receives the pool; the gun itself when not given
    Engine::Ref<GameObjectPool> m_Pool;
    std::vector<Engine::Ref<ProjectileComponent>> m_CurrentProjectiles;
    float m_TopClipPosition = TOP_CLIP_POSITION;
};
