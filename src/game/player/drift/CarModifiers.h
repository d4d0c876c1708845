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
    float Apply(eCarAttribute attribute, float value) const;

    void StartModifier(float now);
    void EndModifier(float now);
    void Update(float now);
    bool HasEnded() const { return m_State == eState::ENDED; }

    std::string ID;
    int Priority = 0;  // a higher one is applied later

private:
    std::array<sModifierValue, CAR_ATTRIBUTE_COUNT> m_Values;
    eState m_State = eState::ATTACK;
    float m_TransitionStartTime = 0.0f;
};
