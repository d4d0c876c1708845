#pragma once

#include "game/player/projectiles/ProjectileComponent.h"

class GameEntityExplodable;
class RoadObjectPool;
class TavixSprite;

/// A bomb that keeps pace with the hero while it falls, its marker closing in on the road. An explodable entity that
/// it carries deals the damage.
class SkyProjectileComponent final : public ProjectileComponent {
public:
    /// A shell dropped from a height h is at h - Z_GRAVITY * t * t after t seconds.
    static constexpr float Z_GRAVITY = 20.0f;

    static void Describe(Engine::Fields<SkyProjectileComponent>& fields);

    using ProjectileComponent::Init;
    void Init(float height, float bombDamage);
    void FixedUpdateProjectileComponent(float deltaTime) override;
    void OnProjectileRemoved() override;

private:
    /// From 0 at the drop to 1 at the impact.
    void ShowFall(float progress);
    void Land();

    Engine::Ref<Engine::GameObject> m_WarningVisuals;
    Engine::Ref<Engine::GameObject> m_FallingVisuals;
    Engine::Ref<Engine::GameObject> m_ImpactVisuals;
    Engine::Ref<TavixSprite> m_FadeOnImpactVisual;
    float m_ImpactVisualFadeTime = 0.5f;
    std::string m_ExplodableEntityPath;
    float m_MinShadowSize = 0.02f;
    float m_MaxShadowSize = 0.1f;
    float m_MinWarningSize = 0.3f;
    float m_MaxWarningSize = 3.0f;
    Engine::Ref<TavixSprite> m_WarningSprite;
    Engine::Color m_FromColor = Engine::Color::White;
    Engine::Color m_ToColor = Engine::Color::Red;
    float m_WarningRotationsBeforeLanding = 1.0f;
    Clips m_BombExplosionSFX;

    Engine::Ref<GameEntityExplodable> m_ExplodableEntity;
    float m_StartHeight = 0.0f;
    float m_CurrentHeight = 0.0f;
    Engine::Ref<RoadObjectPool> m_Pool;
    float m_FallTime = 0.0f;
    bool m_IsFalling = false;
    VelkarTimer m_FadeTimer{1.0f};
};
