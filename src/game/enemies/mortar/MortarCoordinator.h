#pragma once

#include "game/foundation/triggers/GameEntityTriggerable.h"

class EnemyMortar;
class MortarOnboardingController;
class MortarShotController;

namespace TavixStudios::Velkar::Enemy {
class EnemyConfig;
}

namespace Engine {
class TimelineAsset;
class TimelineDirector;
}  // namespace Engine

/// The entity by which a segment brings the mortar boss. It holds the vehicle, its weapons and its lesson, and plays
/// its entry when it is triggered.
class MortarCoordinator final : public GameEntityTriggerable {
public:
    static void Describe(Engine::Fields<MortarCoordinator>& fields);

    MortarCoordinator() { EntityType = eEntityType::MortarCoordinator; }

    Engine::Ref<EnemyMortar> Mortar() const { return m_Mortar; }

    /// Sets the boss up, and registers it with the present mode if that is a boss's.
    void BeginMortarSequence();
    void OnPlayerRevived();

    void Trigger(Engine::Ref<GameEntity> ge, const Engine::List& parameters) override;
    void OnRemoved() override;
    void OnValidate() override;

private:
    void Update() override;
    void PickShotTemplates();

    Engine::Ref<MortarOnboardingController> m_OnboardingController;
    Engine::Ref<Engine::Transform> m_StartAnchor;
    Engine::Ref<EnemyMortar> m_Mortar;
    Engine::Ref<MortarShotController> m_ShotController;
    Engine::Ref<Engine::TimelineDirector> m_Timeline;
    Engine::Ref<Engine::TimelineAsset> m_Sequence;
    Engine::Ref<TavixStudios::Velkar::Enemy::EnemyConfig> m_Config;  // taken as the fight begins
    bool m_SequenceStarted = false;
};
