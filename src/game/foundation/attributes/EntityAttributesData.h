#pragma once

#include <vector>

#include "engine/base/Value.h"
#include "game/meta/economy/heroes/CarUtilities.h"

/// How much harder each difficulty is than the first entry of its list.
struct GlobalEntityScalingData {
    std::vector<float> DamageAmountOnCollision;
    std::vector<float> Health;
    std::vector<float> TurretBulletDamage;
};

/// The gameplay numbers of one kind of entity: a row of the document "EntityAttributes".
struct EntityAttributesData {
    EntityAttributesData() = default;
    explicit EntityAttributesData(const Engine::Table& row);

    void LoadProgressionTableOverride(const GlobalEntityScalingData& progressionTable, int difficulty);
    /// Takes what the row's "ProgressionOverrides" say for exactly that level, unscaled.
    void LoadOverrides(int level);

    int DamageAmountOnCollision = 0;
    float CollisionDamageShakeModifier = 1.0f;
    bool CollisionShakeCar = false;
    bool IsInstaKill = false;
    float Health = -1.0f;
    float ExplosionDelay = 0.0f;
    float ExplosionPlayerRadius = 0.0f;
    int ExplosionPlayerDamage = 0;
    float ExplosionObstacleRadius = 0.0f;
    int ExplosionObstacleDamage = 0;
    int TurretBulletDamage = 0;
    float ScoreModifier = 1.0f;  ///< 0 for an entity that never scores.
    bool ScoreOnAvoid = false;
    float NearMissRadius = -1.0f;  ///< Negative for no near misses.
    Engine::OrderedMap<ePickup, float> DropChances;

private:
    void Read(const Engine::Table& values);

    Engine::Value m_Overrides;
};
