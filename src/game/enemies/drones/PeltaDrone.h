/*
 * Adds an idle clip, a firing sound and a death effect to a straight-shooting turret, through two
 * overrides and a health handler.
 */
#pragma once

#include "game/enemies/turrets/StraightShootingTurret.h"

class HealthComponent;

namespace Engine {
class AudioClip;
class ParticleSystem;
}  // namespace Engine

namespace TavixStudios::TavixAnimations {
class TavixAnimator;
}

/// A turret that hovers.
class PeltaDrone final : public TavixStudios::Velkar::GameScene::StraightShootingTurret {
public:
    static constexpr std::string_view IDLE_ANIMATION = "Idle";

    static void Describe(Engine::Fields<PeltaDrone>& fields);

private:
    void Init() override;
    void ShootProjectile() override;
    void OnDeath();

    Engine::Ref<TavixStudios::TavixAnimations::TavixAnimator> m_Animator;
    Engine::Ref<HealthComponent> m_HealthComponent;
    // May be unset, unlike the two references above, so OnDeath tests it first.
    Engine::Ref<Engine::ParticleSystem> m_ParticleSystem;
    Engine::Ref<Engine::AudioClip> m_FiringSFX;
};
