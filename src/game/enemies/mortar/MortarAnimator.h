#pragma once

#include <string>
#include <vector>

#include "core/animation/AnimationParameters.h"
#include "engine/scene/Component.h"

namespace TavixStudios::Velkar::VFX {
class ElectricityDamageEffect;
}

namespace Engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace Engine

namespace TavixStudios::TavixAnimations {
class TavixAnimator;
}

/// Animates a mortar boss's hull and turret, with one set of clips for each state of damage.
class MortarAnimator final : public Engine::Component {
public:
    /// Names of clips. The turret has them all, and the hull all but the shots.
    struct ClipCollection {
        static void Describe(Engine::Fields<ClipCollection>& fields);

        const std::string& Idle() const { return m_Idle; }
        const std::string& TakeDamage() const { return m_TakeDamage; }
        const std::string& TakeDamageTransition() const { return m_TakeDamageTransition; }
        const std::string& ShootLeft() const { return m_ShootLeft; }
        const std::string& ShootRight() const { return m_ShootRight; }
        const std::string& ShootDouble() const { return m_ShootDouble; }

        std::string m_Idle;
        std::string m_TakeDamage;
        std::string m_TakeDamageTransition;  // into this state
        std::string m_ShootLeft;
        std::string m_ShootRight;
        std::string m_ShootDouble;
    };

    static constexpr float FIRING_ANIMATION_SPEED = 1.5f;  // of the turret's shots

    static void Describe(Engine::Fields<MortarAnimator>& fields);

    MortarAnimator() : Component(Passive{}) {}

    int NumberOfStates() const { return static_cast<int>(m_StateClipCollections.size()); }

    void Initialize();
    void PlayIdle();
    void NextDamageState();
    void TakeDamage();
    void TakeDamageTransition();
    void Death();
    /// Single shots take the barrels in turn.
    void Shoot(bool useDouble);

private:
    using Explosions = std::vector<Engine::Ref<Engine::ParticleSystem>>;

    const ClipCollection& CurrentClipCollection() const { return m_StateClipCollections.at(m_StateIndex); }
    void EnterState(int index);
    void PlayOnBoth(const std::string& clip, const TavixStudios::TavixAnimations::AnimationParameters& parameters);
    void React(const std::string& clip, const Explosions& explosions);

    Engine::Ref<TavixStudios::TavixAnimations::TavixAnimator> m_TankAnimator;
    Engine::Ref<TavixStudios::TavixAnimations::TavixAnimator> m_TurretAnimator;
    std::vector<ClipCollection> m_StateClipCollections;
    Explosions m_HitExplosions;
    Explosions m_DeathExplosions;
    Engine::Ref<TavixStudios::Velkar::VFX::ElectricityDamageEffect> m_DamageElectricity;
    int m_BoltsPerState = 5;
    Engine::Ref<Engine::MeshRenderer> m_MainTexture;    // the boss's sprite mesh, drawn white
    Engine::Ref<Engine::MeshRenderer> m_ShadowTexture;  // its shadow, the same mesh drawn black

    int m_StateIndex = 0;
    int m_LastShotAnimIndex = 0;  // of the barrel that fires the next single shot: 0 the left, 1 the right
};
