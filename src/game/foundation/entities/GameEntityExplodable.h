#pragma once

#include "game/foundation/entities/GameEntityDestructible.h"
#include "game/foundation/time/VelkarTimer.h"

/// A destructible whose blast hurts the hero and other destructibles a moment after its end, so that blasts chain.
class GameEntityExplodable : public GameEntityDestructible {
public:
    static constexpr std::string_view EXPLOSION_PARTICLE_KEY = "Particles/ExplosionBarrel";

    static void Describe(Engine::Fields<GameEntityExplodable>& fields);

    GameEntityExplodable() { EntityType = eEntityType::Explodable; }

    /// For this placement only.
    void OverridePlayerExplosionDamage(float damage) { m_ExplosionPlayerOverrideDamage = damage; }
    void SetToDestroyedState();

    void OnRemoved() override;
    void OnDestroyEntity(Engine::Vector2 velocity, Engine::Vector2 contactPoint) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowExplosion();
    void Explode();
    void DamageWithin(float radius, std::string_view layer, eColliderType victims, int damage);

    float m_ExplosionScale = 1.0f;
    std::string m_ExplosionParticleKey{EXPLOSION_PARTICLE_KEY};
    float m_ExplosionShakeIntensity = 0.3f;
    float m_ExplosionShakeDuration = 0.3f;
    VelkarTimer m_ExplosionTimer;
    std::optional<float> m_ExplosionPlayerOverrideDamage;
};
