#pragma once

#include "game/run/progress/BaseProgression.h"

class PlayerMovementController;

/// The dodging track, which also sets the car's speed. Other modes drive on at the speed that it left.
class CarProgression final : public BaseProgression {
public:
    static void Describe(Engine::Fields<CarProgression>& fields);

    void Init(Engine::Ref<PlayerCar> player) override;
    void AddDistance(float delta) override;

    float CurrentCarSpeed() const;
    float BaseCarSpeed() const { return m_BaseCarSpeed; }
    void SetBaseCarSpeed(float speed) { m_BaseCarSpeed = speed; }

private:
    Engine::AnimationCurve m_SpeedUpCurve;  // from 0 to 1 on both axes
    Engine::Ref<PlayerMovementController> m_PlayerMovementController;
    float m_BaseCarSpeed = 15.0f;
    float m_MaxCarSpeed = 15.0f;
};
