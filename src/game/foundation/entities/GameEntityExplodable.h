#pragma once

#include "core/time/VelkarTimer.h"
#include "game/foundation/entities/GameEntityDestructible.h"

/// A destructible whose blast hurts the hero and other destructibles a moment after its end, so that blasts chain.
class GameEntityExplodable : public GameEntityDestructible {
public:
    static constexpr std::string_view PLAYER_LAYER = "Player";
    static constexpr std::string_view DESTRUCTIBLES_LAYER = "Destructible";
    /// No blast hurts more colliders than this.
    static constexpr int OVERLAP_CIRCLE_COUNT = 50;
    static constexpr std::string_view EXPLOSION_PARTICLE_KEY = "Particles/ExplosionBarrel";
    /// The explosion shows in front of the entity.
    static constexpr float PARTICLE_Z_DEPTH = -10.0f;

    static void Describe(Engine::Fields<GameEntityExplodable>& fields);

    GameEntityExplodable() { EntityType = eEntityType::Explodable; }

    /// For this placement only.
    void OverridePlayerExplosionDamage(float damage) { m_ExplosionPlayerOverrideDamage = damage; }
    void SetToDestroyedState();

    void OnRemoved() override;
    void OnDestroyEntity(Engine::Vector2 velocity, Engine::Vector2 contactPoint) override;

protected:
    void Awake() override;
    void InternalInit() override;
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
