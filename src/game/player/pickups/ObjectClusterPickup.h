#pragma once

#include "engine/animation/tween/Tween.h"
#include "game/player/pickups/Pickup.h"

/// Scatters a handful of pickups of one kind around itself, and hides.
class ObjectClusterPickup final : public Pickup {
public:
    static constexpr std::string_view RAY_HIT_LAYER = "IndestructibleWall";

    static void Describe(Engine::Fields<ObjectClusterPickup>& fields);

    void Initialize(Engine::Ref<ColorizeController> colorizer, SegmentState segmentState = std::nullopt) override;
    void OnValidate() override;
    /// How far a pickup thrown that way may go, shortened so that it stops against the first wall.
    float ClearDistance(const Pickup& pickup, Engine::Vector2 direction, float distance) const;

private:
    void InternalInit() override;
    void Scatter(Pickup& pickup);

    ePickup m_ObjectDropped = ePickup::SOFT_CURRENCY_PICKUP;
    float m_AnimationDurationMin = 0.4f;
    float m_AnimationDurationMax = 0.6f;
    int m_ObjectAmountMin = 4;
    int m_ObjectAmountMax = 6;  // excluded
    float m_ScaleUpMin = 1.1f;
    float m_ScaleUpMax = 1.2f;
    float m_DistanceFromSpawnerMin = 1.0f;
    float m_DistanceFromSpawnerMax = 2.0f;
    int m_RandomObjectAmount = 0;  // drawn at the last initialisation
};

/// Pops its object up and throws it outward. It removes itself when the object is switched off.
class FountainEffect final : public Engine::Component {
public:
    /// Shares of the throw's duration, and how far between its scale and the pop the object starts.
    static constexpr float SCALE_UP_DURATION = 1.0f / 3.0f;
    static constexpr float SCALE_DOWN_DURATION = 2.0f / 3.0f;
    static constexpr float SCALE_UP_START_PERCENTAGE = 0.5f;

    FountainEffect() : Component(Passive{}) {}

    void Initialize(float duration, float scaleUpAmount, float distanceFromSpawnLocation, Engine::Vector2 direction);
    void ClearAnimations();

private:
    void OnDisable() override;

    float m_Duration = 0.0f;
    Engine::Tween m_ScaleUpTween;
    Engine::Tween m_ScaleDownTween;
    Engine::Tween m_MovementTween;
    Engine::Tween m_ScaleSequence;
};
