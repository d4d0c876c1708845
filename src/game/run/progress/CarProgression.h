#pragma once

#include <limits>

#include "game/run/progress/BaseProgression.h"

class PlayerMovementController;

/// The dodging track, which also sets the car's speed. Other modes drive on at the speed that it left.
class CarProgression final : public BaseProgression {
public:
    static constexpr float DEFAULT_MAX_PROGRESSION_DISTANCE = 2500.0f;

    static void Describe(Engine::Fields<CarProgression>& fields);

    void Init(Engine::Ref<PlayerCar> player) override;
    void AddDistance(float delta) override;

    float CurrentCarSpeed() const;
    float BaseCarSpeed() const { return m_BaseCarSpeed; }
    void SetBaseCarSpeed(float speed) { m_BaseCarSpeed = speed; }

    /// Kept for tuning by hand; the track does not read it.
    float SpeedOverride = std::numeric_limits<float>::quiet_NaN();

private:
    Engine::AnimationCurve m_SpeedUpCurve;  // from 0 to 1 on both axes
    Engine::Ref<PlayerMovementController> m_PlayerMovementController;
    float m_BaseCarSpeed = 15.0f;
    float m_MaxCarSpeed = 15.0f;
};
