/*
 * Declares the helicopter's additions to the flying boss: its own config for health and gun, and
 * an engine sound that follows the fight.
 */
#pragma once

#include "game/enemies/flying/FlyingBossEntity.h"

class HeliConfig;

/// The helicopter boss: a flying boss with the sound of its engine.
class HeliEntity final : public FlyingBossEntity {
public:
    static void Describe(Engine::Fields<HeliEntity>& fields);

    HeliEntity() { EntityType = eEntityType::Heli; }

    void OnIntroDone() override;

private:
    void OnDestroy() override;
    void LoadConfigs() override;
    void InitHealth() override;
    void InitFiring() override;
    void OnDeath() override;
    std::string EngineSoundTag() const;

    Engine::Ref<Engine::AudioClip> m_StartSFX;
    Engine::Ref<Engine::AudioClip> m_LoopSFX;
    Engine::Ref<Engine::AudioClip> m_EndSFX;
    // Set in LoadConfigs; InitHealth dereferences it without a check.
    Engine::Ref<HeliConfig> m_Configs;
};
