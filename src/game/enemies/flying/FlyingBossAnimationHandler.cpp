/*
 * Turns a boss's moves, tells and transformations into animation clips, and picks what follows
 * when a clip ends. Requests start a clip on the animator; its end comes back through OnNotify,
 * which passes natural ends to OnClipEnded. That method blends into the following loop, starts the
 * tell proper, or runs the stored callback. Helicopter and robot or plane shapes share this path,
 * told apart by the flag given to Init. Init must run before Animate, since move speeds are worked
 * out from the clip lengths that it records.
 */
#include "game/enemies/flying/FlyingBossAnimationHandler.h"

#include "core/observer/sNotification.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/base/Log.h"

using namespace Engine;
using TavixStudios::TavixAnimations::WrapMode;

namespace {

constexpr float kCrossFadeSeconds = 0.3f;

using H = FlyingBossAnimationHandler;

/// A clip, and the loop that it leads into.
constexpr std::pair<std::string_view, const char*> kFollowingLoops[] = {
    {H::STRAFE_LEFT01_ANIMATION_KEY, H::LEFT_IDLE01_ANIMATION_KEY},
    {H::STRAFE_LEFT02_ANIMATION_KEY, H::LEFT_IDLE02_ANIMATION_KEY},
    {H::STRAFE_RIGHT01_ANIMATION_KEY, H::RIGHT_IDLE01_ANIMATION_KEY},
    {H::STRAFE_RIGHT02_ANIMATION_KEY, H::RIGHT_IDLE02_ANIMATION_KEY},
    {H::LEFT_TO_RIGHT_ROBOT, H::RIGHT_IDLE_ANIMATION_PLANE_KEY},
    {H::RIGHT_TO_LEFT_ROBOT, H::LEFT_IDLE_ANIMATION_PLANE_KEY},
    {H::LEFT_TO_SECOND_PHASE_PLANE, H::SECOND_PHASE_ANIMATION_PLANE_KEY},
    {H::RIGHT_TO_SECOND_PHASE_PLANE, H::SECOND_PHASE_ANIMATION_PLANE_KEY},
    {H::PLANE_TO_LEFT, H::PLANE_STRAFE_LEFT},
    {H::PLANE_TO_RIGHT, H::PLANE_STRAFE_RIGHT},
};

// These lead-ins are kept out of the table above because a tell, which plays once, follows them
// instead of a loop.
bool LeadsIntoTell(std::string_view clip) {
    return clip == H::LEFT_TO_TELL_ANIMATION_KEY || clip == H::RIGHT_TO_TELL_ANIMATION_KEY ||
           clip == H::ENRAGE_TO_TELL_ANIMATION_KEY;
}

}  // namespace

ENGINE_CLASS(FlyingBossAnimationHandler, Observer);

void FlyingBossAnimationHandler::Describe(Fields<FlyingBossAnimationHandler>& fields) {
    fields.Required("m_Animator", &FlyingBossAnimationHandler::m_Animator);
    fields.Optional("m_TellHelicopterAnimator", &FlyingBossAnimationHandler::m_TellHelicopterAnimator);
}

void FlyingBossAnimationHandler::Init(bool isHelicopter) {
    m_IsHelicopter = isHelicopter;
    // Emptied first because emplace keeps an existing entry, so a second Init would otherwise hold
    // on to old lengths.
    ANIMATION_DURATIONS.clear();
    for (const auto& clip : m_Animator->GetAnimationClips()) {
        if (clip) ANIMATION_DURATIONS.emplace(clip->Name(), clip->Length());
    }
}

float FlyingBossAnimationHandler::RecordedLength(const std::string& clip) const {
    const auto length = ANIMATION_DURATIONS.find(clip);
    if (length != ANIMATION_DURATIONS.end()) return length->second;
    Log::Error("FlyingBossAnimationHandler: the boss's animator has no clip \"{}\".", clip);
    // With a length of zero, BlendToMove's test for hurrying fails and the clip is requested at
    // normal speed.
    return 0.0f;
}

void FlyingBossAnimationHandler::PlayIdle() {
    // Forgets any lean set by BankPlane, so the next transformation to a plane ends in the level
    // idle.
    m_PlaneBankDirection = 0;
    Play(m_IsHelicopter ? IDLE01_ANIMATION_KEY : PLANE_IDLE, {.speed = 1.0f, .wrapMode = WrapMode::Loop});
}

void FlyingBossAnimationHandler::Animate(float xDirection, float duration) {
    // A move requested during the power-up would replace its clip, and with it the transformation.
    if (m_IsPoweringUp) return;

    // Exact comparison: anything but 1 or -1, such as 0.5, counts as not moving.
    const bool movesRight = xDirection == 1.0f;
    const bool isMoving = movesRight || xDirection == -1.0f;
    if (m_IsHelicopter && !isMoving) {
        BlendToLoop(HelicopterClip(IDLE01_ANIMATION_KEY, IDLE02_ANIMATION_KEY));
    } else if (m_IsHelicopter) {
        // It faces the hero, so its left is the screen's right.
        BlendToMove(movesRight ? HelicopterClip(STRAFE_LEFT01_ANIMATION_KEY, STRAFE_LEFT02_ANIMATION_KEY)
                               : HelicopterClip(STRAFE_RIGHT01_ANIMATION_KEY, STRAFE_RIGHT02_ANIMATION_KEY),
                    duration);
    } else if (m_InSecondPhase || !isMoving) {
        // In the second phase the robot has one loop for both sides, so it plays no turns there.
        BlendToLoop(RobotIdleClip());
    } else if (movesRight != m_IsRight) {
        // Reached only when the move goes to the side that the robot is not on. A move to the same
        // side starts nothing, and the current loop goes on.
        BlendToMove(movesRight ? LEFT_TO_RIGHT_ROBOT : RIGHT_TO_LEFT_ROBOT, duration);
    }
}

void FlyingBossAnimationHandler::PlayTell(Action<> callback, bool playOverDuration, float duration) {
    m_OnTellDone = callback;
    const bool hasTellAnimator = m_IsHelicopter && m_TellHelicopterAnimator;
    // The helicopter's tell can sit on a separate animator, whose object is shown here and hidden
    // again by EndTell.
    const auto animator = hasTellAnimator ? m_TellHelicopterAnimator : m_Animator;
    if (hasTellAnimator) animator->GetGameObject()->SetActive(true);

    std::string clip = TELL_ANIMATION_KEY;
    float length = animator->GetAnimationClipLength(clip);
    if (!m_IsHelicopter) {
        clip = m_IsRight ? RIGHT_TO_TELL_ANIMATION_KEY : LEFT_TO_TELL_ANIMATION_KEY;
        if (m_InSecondPhase) clip = ENRAGE_TO_TELL_ANIMATION_KEY;
        // A robot's tell is two clips, the lead-in and the tell itself, so both lengths count
        // towards the speed. A lead-in of 0.5 s and a tell of 1 s, spread over 3 s, give 1.5 / 3 =
        // 0.5.
        length += animator->GetAnimationClipLength(clip);
    }

    // Set by hand because Play works on m_Animator alone, and this clip may go to the other
    // animator.
    m_IsReplacingClip = true;
    animator->Play(clip, {.speed = playOverDuration ? length / duration : 1.0f, .wrapMode = WrapMode::Once});
    m_IsReplacingClip = false;
}

float FlyingBossAnimationHandler::SetToSecondPhase(ClipCallback callback) {
    m_InSecondPhase = true;
    m_IsPoweringUp = true;
    m_OnTellDone = nullptr;  // the attack that it announced is announced again afterwards

    const char* robotClip = m_IsRight ? RIGHT_TO_SECOND_PHASE_PLANE : LEFT_TO_SECOND_PHASE_PLANE;
    const std::string clip = m_IsHelicopter ? SECOND_PHASE_ANIMATION_KEY : robotClip;
    const auto onDone = [this, callback](const std::string& name) {
        // Cleared before the callback, so that an Animate call made from it takes effect.
        m_IsPoweringUp = false;
        callback(name);
    };
    Play(clip, {.speed = 1.0f, .wrapMode = WrapMode::Once, .clipEndedCallback = {this, onDone}});
    return m_Animator->GetAnimationClipLength(clip);
}

float FlyingBossAnimationHandler::TransformToPlane(ClipCallback onAnimDone) {
    // An empty callback leaves an earlier one in place instead of wiping it.
    if (onAnimDone) m_OnToPlaneDone = onAnimDone;
    PlayAtOwnSpeed(ROBOT_TO_PLANE);
    return m_Animator->GetAnimationClipLength(ROBOT_TO_PLANE);
}

void FlyingBossAnimationHandler::TransformToRobot(ClipCallback onAnimDone) {
    if (onAnimDone) m_OnToRobotDone = onAnimDone;
    PlayAtOwnSpeed(PLANE_TO_ROBOT);
}

void FlyingBossAnimationHandler::Play(const std::string& clip, const Parameters& parameters) {
    // While this is set, OnNotify ignores end reports, so the clip being replaced cannot start its
    // own follow-up over the new one.
    m_IsReplacingClip = true;
    m_Animator->Play(clip, parameters);
    m_IsReplacingClip = false;
}

// A transformation lasts the length that it reports, whatever speed the clip before it was hurried to.
void FlyingBossAnimationHandler::PlayAtOwnSpeed(const std::string& clip) {
    Play(clip, {.speed = 1.0f});
}

void FlyingBossAnimationHandler::PlayOnce(const std::string& clip, float speed) {
    Play(clip, {.speed = speed, .wrapMode = WrapMode::Once});
}

// A loop plays at its own speed: the move or tell hurried before it would otherwise leave it racing for good.
void FlyingBossAnimationHandler::BlendToLoop(const std::string& clip) {
    Play(clip, {.crossFade = true, .crossFadeDuration = kCrossFadeSeconds, .speed = 1.0f, .wrapMode = WrapMode::Loop});
}

void FlyingBossAnimationHandler::BlendToMove(const std::string& clip, float duration) {
    const float length = RecordedLength(clip);
    // Speeds a clip up to fit a shorter move but never slows it down: a 1.2 s clip for a 0.6 s
    // move plays at 2, while for a 3 s move it plays at 1 and the loop after it fills the rest.
    // The second phase does not hurry clips.
    const float speed = !m_InSecondPhase && duration > 0.0f && duration < length ? length / duration : 1.0f;
    Play(clip, {.crossFade = true, .crossFadeDuration = kCrossFadeSeconds, .speed = speed, .wrapMode = WrapMode::Once});
}

std::string FlyingBossAnimationHandler::HelicopterClip(const char* firstPhase, const char* secondPhase) const {
    // Falls back to the first-phase clip where the animator lacks a second-phase one.
    return m_InSecondPhase && m_Animator->HasAnimation(secondPhase) ? secondPhase : firstPhase;
}

std::string FlyingBossAnimationHandler::RobotIdleClip() const {
    if (m_InSecondPhase) return SECOND_PHASE_ANIMATION_PLANE_KEY;
    return m_IsRight ? RIGHT_IDLE_ANIMATION_PLANE_KEY : LEFT_IDLE_ANIMATION_PLANE_KEY;
}

void FlyingBossAnimationHandler::OnNotify(Ref<ISubject> subject, const Value& args) {
    const auto* note = args.TryAs<sNotification>();
    const auto animator = subject.As<Animator>();
    // Notifications from other subjects, or with other keys, are dropped here, before the
    // arguments are read.
    if (!animator || !note || note->Key != Animator::ON_ANIMATION_ENDED) return;

    const std::string clip = note->args->at(1).ToString();
    // An animator also reports a clip that is replaced or switched off, its object hidden or destroyed with the scene
    // or the application, and nothing must follow on from that.
    if (!m_IsReplacingClip && animator->IsActiveAndEnabled()) OnClipEnded(clip);
}

// Callbacks come after the next clip has started, so that a clip which they start is the one that stays.
void FlyingBossAnimationHandler::OnClipEnded(const std::string& clip) {
    // The robot has turned only once its turn has played to the end.
    if (clip == LEFT_TO_RIGHT_ROBOT || (clip == PLANE_TO_ROBOT && !m_InSecondPhase)) m_IsRight = true;
    // The side is settled before the table lookup below, which returns early for both turns.
    if (clip == RIGHT_TO_LEFT_ROBOT) m_IsRight = false;
    for (const auto& [ended, loop] : kFollowingLoops) {
        if (clip == ended) return BlendToLoop(loop);
    }
    if (LeadsIntoTell(clip)) {
        // Keeps the animator's current speed, which PlayTell worked out over the lead-in and the
        // tell together.
        Play(TELL_ANIMATION_KEY, {.crossFade = true,
                                  .crossFadeDuration = kCrossFadeSeconds,
                                  .speed = m_Animator->Speed(),
                                  .wrapMode = WrapMode::Once});
    } else if (clip == TELL_ANIMATION_KEY) {
        EndTell();
    } else if (clip == PLANE_TO_ROBOT) {
        BlendToLoop(RobotIdleClip());
        std::exchange(m_OnToRobotDone, nullptr)(clip);
    } else if (clip == ROBOT_TO_PLANE) {
        OnBecamePlane();
    } else {
        // A clip with no follow-up gives back normal speed, so a hurried one does not affect what
        // plays next.
        m_Animator->SetSpeed(1.0f);
    }
}

void FlyingBossAnimationHandler::EndTell() {
    if (m_TellHelicopterAnimator) m_TellHelicopterAnimator->GetGameObject()->SetActive(false);
    // The member is emptied before the call, so a callback that starts another tell can store a
    // new one without losing it.
    std::exchange(m_OnTellDone, nullptr)();
}

void FlyingBossAnimationHandler::OnBecamePlane() {
    if (m_PlaneBankDirection == 0) {
        BlendToLoop(PLANE_IDLE);
    } else {
        // The lean clip is itself in the table of following loops, so the matching strafe loop
        // comes after it.
        PlayOnce(m_PlaneBankDirection > 0 ? PLANE_TO_RIGHT : PLANE_TO_LEFT);
    }
    std::exchange(m_OnToPlaneDone, nullptr)(ROBOT_TO_PLANE);
}
