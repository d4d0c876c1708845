#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"
#include "game/player/drift/CarModifiers.h"

namespace Engine {
class Collider2D;
class Rigidbody2D;
}  // namespace Engine

/// A car that accelerates by itself and drifts through its turns. Its owner steps and steers it.
class CarPhysics final : public Engine::Component {
public:
    using Modifiers = CarModifiers;
    using sModifierValue = CarModifiers::sModifierValue;
    using eModifierType = CarModifiers::eModifierType;

    static constexpr float VELOCITY_IMPULSE_DECAY_RATE = 0.02f;  // the share of a knock left after a second
    static constexpr float TORQUE_IMPULSE_DECAY_RATE = 0.4f;
    static constexpr float MAX_TORQUE = 80.0f;
    static constexpr float MIN_IMPULSE_VALUE = 2.0f;
    static constexpr float MAX_STEERING_SPEED_VELOCITY = 1000.0f;
    static constexpr float CORRECTION_DISTANCE = 200.0f;

    struct sAttributes {
        float MaxSpeed = 0.0f;
        float DriftFriction = 0.0f;  // the share of the speed left after a second of the widest drift
        float StartAcceleration = 0.0f;
        float EndAcceleration = 0.0f;
        float MaxTurnAngle = 0.0f;   // degrees
        float SteeringSpeed = 0.0f;  // degrees in a sixtieth of a second
        float Handling = 0.0f;       // how fast the travel swings round to the heading, per second
    };

    static void Describe(Engine::Fields<CarPhysics>& fields);

    CarPhysics() : Component(Passive{}) {}

    void SetAttributes(const sAttributes& attributes);
    /// With the modifiers applied. The steering speed is in degrees a second.
    float Attribute(eCarAttribute attribute) const;
    float MaxSpeed() const { return Attribute(eCarAttribute::MaxSpeed); }
    float DriftFriction() const { return Attribute(eCarAttribute::DriftFriction); }
    float StartAcceleration() const { return Attribute(eCarAttribute::StartAcceleration); }
    float EndAcceleration() const { return Attribute(eCarAttribute::EndAcceleration); }
    float MaxTurnAngle() const { return Attribute(eCarAttribute::MaxTurnAngle); }
    float SteeringSpeed() const { return Attribute(eCarAttribute::SteeringSpeed); }
    float Handling() const { return Attribute(eCarAttribute::Handling); }
    void StartModifier(CarModifiers modifiers);
    void EndModifier(std::string_view id);

    void SetCollider(Engine::Ref<Engine::Collider2D> collider);
    void SetDoCorrection(bool pushesOutOfWalls) { m_DoCorrection = pushesOutOfWalls; }
    Engine::Vector2 Velocity() const { return m_Velocity; }
    float LastFriction() const { return m_LastFriction; }

    void FixedUpdateCarPhysics(float deltaTime);
    /// Turns towards that many degrees clockwise of the direction of travel.
    void SetTargetAngle(float angle, float deltaTime);
    /// A knock, which counts for nothing along the direction of travel and double against it.
    void AddForce(Engine::Vector2 impulse, Engine::Vector2 contactPoint);
    /// After the simulation: pushes a drifting car out of the wall that it is in.
    void LateFixedUpdateCarPhysics();

private:
    void Awake() override;
    float Acceleration(float speed) const;
    float AcceleratedSpeed(float deltaTime) const;
    Engine::Vector2 Drift(float deltaTime);

    Engine::Ref<Engine::Rigidbody2D> m_RigidBody;
    Engine::Ref<Engine::Collider2D> m_Collider;
    Engine::AnimationCurve m_DriftFrictionCurve;
    Engine::AnimationCurve m_AccelerationCurve;
    bool m_DoNotDrift = false;

    std::array<float, CAR_ATTRIBUTE_COUNT> m_CurrentAttributes{};
    std::vector<CarModifiers> m_CurrentModifiers;
    float m_FixedTime = 0.0f;  // the sum of its steps
    Engine::Vector2 m_Velocity{0.0f};
    Engine::Vector2 m_ImpulseForce{0.0f};
    float m_ImpulseTorque = 0.0f;  // degrees
    // The middles of the collider's front and rear, in the body's space.
    Engine::Vector3 m_FrontOffset{0.0f};
    Engine::Vector3 m_TailOffset{0.0f};
    float m_LastFriction = 1.0f;
    bool m_DoCorrection = true;
};
