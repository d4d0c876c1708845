#pragma once

#include "engine/animation/tween/Tween.h"
#include "game/player/pickups/Pickup.h"

/// Scatters a handful of pickups of one kind around itself, and hides.
class ObjectClusterPickup final : public Pickup {
public:
    static void Describe(Engine::Fields<ObjectClusterPickup>& fields);

    void Initialize(Engine::Ref<ColorizeController> colorizer, SegmentState segmentState = std::nullopt) override;
    void OnValidate() override;

private:
    void InternalInit() override;
    void Scatter(Pickup& pickup);
    /// Shortened so that the pickup stops against the first wall.
    float ClearDistance(const Pickup& pickup, Engine::Vector2 direction, float distance) const;

    ePickup m_ObjectDropped = ePickup::SOFT_CURRENCY_PICKUP;
    float m_AnimationDurationMin = 0.4f;
    float m_AnimationDurationMax = 0.6f;
    int m_ObjectAmountMin = 4;
    int m_ObjectAmountMax = 6;  // excluded
    float m_ScaleUpMin = 1.1f;
    float m_ScaleUpMax = 1.2f;
    float m_DistanceFromSpawnerMin = 1.0f;
    float m_DistanceFromSpawnerMax = 2.0f;
};

/// Pops its object up and throws it outward. It removes itself when the object is switched off.
class FountainEffect final : public Engine::Component {
public:
    FountainEffect() : Component(Passive{}) {}

    void Initialize(float duration, float scaleUpAmount, float distanceFromSpawnLocation, Engine::Vector2 direction);
    void ClearAnimations();

private:
    void OnDisable() override;

    Engine::Tween m_MovementTween;
    Engine::Tween m_ScaleSequence;
};
