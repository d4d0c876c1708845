#pragma once

#include "game/player/weapons/BaseFiringComponent.h"

/// The gun of a hero on show. It keeps a few harmless shots of its own, and runs its schedule itself.
class CharacterPreviewFiringComponent final : public BaseFiringComponent {
public:
    static void Describe(Engine::Fields<CharacterPreviewFiringComponent>& fields);

    void ResetFiringData() override;

private:
    void Update() override;
    Engine::Ref<Engine::GameObject> GetProjectile() override;
    void InitProjectile(ProjectileComponent& projectile) override;
    void OnProjectileSpawned(ProjectileComponent& projectile) override {}

    std::vector<Engine::Ref<ProjectileComponent>> m_Shots;
    float m_TopClipPosition = 25.0f;  // the local height at which a shot vanishes  // an inactive one is free
};
