#pragma once

#include "game/player/forms/BaseCarState.h"

/// The robot's run-up at the start, which ends in its change into the car.
class IntroState final : public BaseCarState {
public:
    void OnBegin() override;
    void LateUpdateState() override;

private:
    std::string AnimationName() const override { return ClipName("_RunCycle"); }
    bool ShowLegs() const override { return true; }
    float LerpedRunSpeed() const;

    float m_EndPosition = 0.0f;
    float m_TravelledDistance = 0.0f;
};
