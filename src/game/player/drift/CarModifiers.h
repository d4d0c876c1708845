#pragma once

#include <array>
#include <string>

/// The handling values of a CarPhysics.
enum class eCarAttribute {
    MaxSpeed,
    DriftFriction,
    StartAcceleration,
    EndAcceleration,
    MaxTurnAngle,
    SteeringSpeed,
    Handling,
};
inline constexpr size_t CAR_ATTRIBUTE_COUNT = 7;

/// A passing change to a car's handling, which fades in, holds, and fades out.
class CarModifiers {
public:
    enum class eModifierType { DELTA, MULTIPLIER };
    enum class eState { ATTACK, SUSTAIN, RELEASE, ENDED };

    struct sModifierValue {
        float Neutral() const { return Type == eModifierType::DELTA ? 0.0f : 1.0f; }

        eModifierType Type = eModifierType::DELTA;
        float EndValue = 0.0f;
        float EaseInTime = 0.0f;  // seconds
        float EaseOutTime = 0.0f;
        float CurrentValue = 0.0f;
    };

    sModifierValue& operator[](eCarAttribute attribute) { return m_Values[static_cast<size_t>(attribute)]; }
    sModifierValue& MaxSpeedModifier() { return (*this)[eCarAttribute::MaxSpeed]; }
    sModifierValue& DriftFrictionModifier() { return (*this)[eCarAttribute::DriftFriction]; }
    sModifierValue& StartAccelerationModifier() { return (*this)[eCarAttribute::StartAcceleration]; }
    sModifierValue& EndAccelerationModifier() { return (*this)[eCarAttribute::EndAcceleration]; }
    sModifierValue& MaxTurnAngleModifier() { return (*this)[eCarAttribute::MaxTurnAngle]; }
    sModifierValue& SteeringSpeedModifier() { return (*this)[eCarAttribute::SteeringSpeed]; }
    sModifierValue& HandlingModifier() { return (*this)[eCarAttribute::Handling]; }
    float Apply(eCarAttribute attribute, float value) const;

    void StartModifier(float now);
    void EndModifier(float now);
    void Update(float now);
    bool HasEnded() const { return State == eState::ENDED; }

    std::string ID;
    int Priority = 0;  // a higher one is applied later
    eState State = eState::ATTACK;
    float TransitionStartTime = 0.0f;  // in fixed time, seconds; one below 0 holds the values as they are

private:
    std::array<sModifierValue, CAR_ATTRIBUTE_COUNT> m_Values;
};
