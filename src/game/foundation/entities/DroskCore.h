/*
 * Declares a destructible entity whose hits and destruction have their own effects, set up as
 * described fields.
 */
#pragma once

#include "game/foundation/entities/GameEntityDestructible.h"

/// The core of a villains' base, which is worth the base's own score.
class DroskCore final : public GameEntityDestructible {
public:
    static void Describe(Engine::Fields<DroskCore>& fields);

    DroskCore() { EntityType = eEntityType::Special; }

    void OnDestroyEntity(Engine::Vector2 velocity, Engine::Vector2 contactPoint) override;

private:
    void InternalInit() override;
    void OnHit(float amount) override;

    std::vector<Engine::Ref<Engine::ParticleSystem>> m_Explosions;
    // InternalInit collects the sprites under these objects, so the entries must not be null.
    std::vector<Engine::Ref<Engine::GameObject>> m_IgnoreFlashObjects;
    Engine::Ref<Engine::AudioClip> m_DestructionSFX;
    // One is picked at random for each hit.
    std::vector<Engine::Ref<Engine::AudioClip>> m_OnHitSFXs;
};
