#pragma once

#include <map>

#include "core/animation/TavixAnimator.h"
#include "core/observer/Observer.h"

/// Chooses a flying boss's clips, and the clip that follows each. It must observe the boss's animators.
class FlyingBossAnimationHandler final : public Observer {
public:
    using ClipCallback = Engine::Action<const std::string&>;

    static constexpr const char* PLANE_TO_ROBOT = "Transform_PlaneToRobot";
    static constexpr const char* ROBOT_TO_PLANE = "Transformation_RobotToPlane";
    static constexpr const char* IDLE01_ANIMATION_KEY = "Idle01";
    static constexpr const char* IDLE02_ANIMATION_KEY = "Idle02";
    static constexpr const char* LEFT_IDLE01_ANIMATION_KEY = "LeftIdle01";
    static constexpr const char* LEFT_IDLE02_ANIMATION_KEY = "LeftIdle02";
    static constexpr const char* RIGHT_IDLE01_ANIMATION_KEY = "RightIdle01";
    static constexpr const char* RIGHT_IDLE02_ANIMATION_KEY = "RightIdle02";
    static constexpr const char* STRAFE_LEFT01_ANIMATION_KEY = "StrafeLeft01";
    static constexpr const char* STRAFE_LEFT02_ANIMATION_KEY = "StrafeLeft02";
    static constexpr const char* STRAFE_RIGHT01_ANIMATION_KEY = "StrafeRight01";
    static constexpr const char* STRAFE_RIGHT02_ANIMATION_KEY = "StrafeRight02";
    static constexpr const char* LEFT_IDLE_ANIMATION_PLANE_KEY = "StrafeLeft";
    static constexpr const char* RIGHT_IDLE_ANIMATION_PLANE_KEY = "StrafeRight";
    static constexpr const char* PLANE_STRAFE_LEFT = "Plane_StrafeLeft";
    static constexpr const char* PLANE_STRAFE_RIGHT = "Plane_SrafeRight";
    static constexpr const char* TELL_ANIMATION_KEY = "Tell";
    static constexpr const char* SECOND_PHASE_ANIMATION_KEY = "PowerUpSecondPhase";
    static constexpr const char* SECOND_PHASE_ANIMATION_PLANE_KEY = "EnrageMode";
    static constexpr const char* LEFT_TO_RIGHT_ROBOT = "SwitchLeftToRight";
    static constexpr const char* RIGHT_TO_LEFT_ROBOT = "SwitchRightToLeft";
    static constexpr const char* LEFT_TO_SECOND_PHASE_PLANE = "SwitchLeftToEnrage";
    static constexpr const char* RIGHT_TO_SECOND_PHASE_PLANE = "SwitchRightToEnrage";
    static constexpr const char* LEFT_TO_TELL_ANIMATION_KEY = "LeftToTell";
    static constexpr const char* RIGHT_TO_TELL_ANIMATION_KEY = "RightToTell";
    static constexpr const char* ENRAGE_TO_TELL_ANIMATION_KEY = "EnrageToTell";
    static constexpr const char* PLANE_IDLE = "IdlePlane";
    static constexpr const char* PLANE_TO_LEFT = "Plane_SwitchIdleToLeft";
    static constexpr const char* PLANE_TO_RIGHT = "Plane_SwitchIdleToRight";

    static void Describe(Engine::Fields<FlyingBossAnimationHandler>& fields);

    void Init(bool isHelicopter);
    void PlayIdle();
    /// The clip for a move of that many seconds to the left (-1), to the right (1) or neither.
    void Animate(float xDirection, float duration);
    /// The warning before an attack. A tell that another clip cuts short does not call back.
    void PlayTell(Engine::Action<> callback, bool playOverDuration, float duration);
    /// Gives the length of the transformation, during which Animate does nothing.
    float SetToSecondPhase(ClipCallback callback);

    /// The side to which the plane leans once it has transformed.
    void BankPlane(bool bankRight) { m_PlaneBankDirection = bankRight ? 1 : -1; }
    /// Gives the length of the transformation.
    float TransformToPlane(ClipCallback onAnimDone);
    void TransformToRobot(ClipCallback onAnimDone);

    void OnNotify(Engine::Ref<ISubject> subject, const Engine::Value& args) override;

private:
    using Animator = TavixStudios::TavixAnimations::TavixAnimator;
    using Parameters = TavixStudios::TavixAnimations::AnimationParameters;

    void Play(const std::string& clip, const Parameters& parameters);
    void PlayAtOwnSpeed(const std::string& clip);
    void PlayOnce(const std::string& clip, float speed = 1.0f);
    void BlendToLoop(const std::string& clip);
    void BlendToMove(const std::string& clip, float duration);
    std::string HelicopterClip(const char* firstPhase, const char* secondPhase) const;
    std::string RobotIdleClip() const;
    /// As Init found it on the animator.
    float RecordedLength(const std::string& clip) const;
    void OnClipEnded(const std::string& clip);
    void EndTell();
    void OnBecamePlane();

    Engine::Ref<Animator> m_Animator;
    Engine::Ref<Animator> m_TellHelicopterAnimator;

    bool m_IsHelicopter = true;
    bool m_InSecondPhase = false;
    bool m_IsPoweringUp = false;
    bool m_IsRight = true;
    bool m_IsReplacingClip = false;
    int m_PlaneBankDirection = 0;
    std::map<std::string, float> ANIMATION_DURATIONS;  // each clip's length, by name
    ClipCallback m_OnToRobotDone;
    ClipCallback m_OnToPlaneDone;
    Engine::Action<> m_OnTellDone;
};
