#pragma once

#include "game/player/forms/BaseCarState.h"

class BaseFiringComponent;

/// Running and firing. The legs turn the way the robot goes, and step in time with its speed.
class RobotRunState final : public BaseCarState {
public:
    static constexpr std::string_view ANIMATION_NAME = "_RunCycle";
    static constexpr std::string_view RUN_BACK = "_RunCycleBack";
    static constexpr std::string_view TAKE_DAMAGE_ANIMATION_NAME = "_Damage";
    static constexpr float BACKWARD_CROSSFADE = 0.1f;
    static constexpr float ANIMATION_ENDED_CROSSFADE = 0.05f;
    static constexpr float DIRECTION_CHANGE_TIME = 0.5f;  // the least time between two turns round

    static void Describe(Engine::Fields<RobotRunState>& fields);

    void OnBegin() override;
    void OnEnd() override;

    void StartFiring();
    void EndFiring();
    void TakeDamage();
    void SetLegsDirection(bool forward, Engine::Vector2 velocity);
    void RunBackwardAnimation();

private:
    std::string AnimationName() const override { return ClipName(ANIMATION_NAME); }
    bool AnimationScalesWithSpeed() const override { return true; }
    float CorrespondingCarSpeedForAnimation() const override;
    bool ShowLegs() const override { return true; }
    void AnimationEnded(const std::string& animationName) override;

    Engine::Ref<BaseFiringComponent> m_FiringComponent;
    float m_MaxLegsAngle = 180.0f;  // degrees; legs that are drawn from behind can only lean

    bool m_IsForward = false;
    float m_CurrentDirectionTime = 0.0f;
};
