#pragma once

#include "engine/scene/Transform.h"
#include "game/player/forms/BaseCarState.h"

/// The robot's run-up at the start, which ends in its change into the car.
class IntroState final : public BaseCarState {
public:
    static constexpr std::string_view ANIMATION_NAME_START = "_RunCycle";
    static constexpr float INTRO_DISTANCE = 25.0f;
    static constexpr float INTRO_START_RUN_SPEED = 5.0f;  // on top of the robot's own pace
    static constexpr float INTRO_END_RUN_SPEED = 10.0f;

    void OnBegin() override;
    void LateUpdateState() override;

private:
    std::string AnimationName() const override { return ClipName(ANIMATION_NAME_START); }
    bool ShowLegs() const override { return true; }
    /// Runs the view on, and hands over to the car once the robot has run its distance.
    void ShortRunToCarIntroUpdate();
    float LerpedRunSpeed() const;

    Engine::Ref<Engine::Transform> m_CameraMover;
    float m_EndPosition = 0.0f;
    float m_IntroDistance = INTRO_DISTANCE;
    bool m_HasReachedTheEnd = false;
    float m_TravelledDistance = 0.0f;
};
