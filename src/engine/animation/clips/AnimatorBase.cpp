/*
 * Runs one clip at a time from requests that are stored at once and carried out later. Play and
 * CrossFade only fill m_Request; Advance, called by the frame loop, empties it through Enter and
 * then moves the clip with Step. Step samples the pose and raises cues and events, whose handlers
 * may stop, disable or redirect this same animator, so its state is checked again after them.
 */
#include "engine/animation/clips/AnimatorBase.h"

#include "engine/animation/clips/Pose.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_CLASS(AnimatorBase, Component);

void AnimatorBase::Describe(Fields<AnimatorBase>& fields) {
    fields.Optional("controller", &AnimatorBase::m_Controller);
    fields.Optional("play", &AnimatorBase::m_InitialState);
    fields.Optional("speed", &AnimatorBase::m_Speed);
    fields.Optional("unscaled", &AnimatorBase::m_IsUnscaled);
}

AnimatorBase::AnimatorBase() : Component(Passive{}) {}

AnimatorBase::~AnimatorBase() = default;

void AnimatorBase::SetController(Ref<AnimatorController> controller) {
    Stop();
    m_Overrides.clear();
    m_Controller = controller;
}

Ref<AnimationClip> AnimatorBase::GetClip(std::string_view state) const {
    for (const auto& [name, clip] : m_Overrides) {
        if (name == state && clip) return clip;
    }
    return m_Controller ? m_Controller->FindClip(state) : nullptr;
}

void AnimatorBase::OverrideClip(const std::string& state, Ref<AnimationClip> clip) {
    // Removing the old entry first keeps one override a state and lets a null clip clear it. A
    // clip already playing runs on: the override is looked up when the state is next entered.
    std::erase_if(m_Overrides, [&](const auto& entry) { return entry.first == state; });
    if (clip && HasState(state)) m_Overrides.emplace_back(state, clip);
}

bool AnimatorBase::CrossFade(const std::string& state, float seconds) {
    if (!HasState(state)) return false;
    // Only a state that is restarted after it has ended drops its fade; one restarted midway keeps
    // it.
    m_Request = Request{state, IsInState(state) && m_HasEnded ? 0.0f : seconds};
    return true;
}

void AnimatorBase::Stop() {
    m_Request.reset();
    m_Clip = nullptr;
}

void AnimatorBase::OnValidate() {
    if (!m_InitialState.empty() && !HasState(m_InitialState)) {
        Log::Error("{} has no clip \"{}\" to play.", GetTransform()->Path(), m_InitialState);
    }
    if (!m_Controller) return;
    for (const auto& state : m_Controller->States()) state.clip->Validate(GetTransform());
}

void AnimatorBase::OnEnable() {
    FrameLoop::At(FramePhase::Animators).Add(this, &AnimatorBase::Advance);
    // The flag starts out true, so the first enabling plays the initial state too, unless a
    // request is already waiting. Enabling just the component again resumes the clip where it
    // paused.
    if (m_WasDeactivated && !m_Request) Play(m_InitialState);
}

void AnimatorBase::OnDisable() {
    FrameLoop::At(FramePhase::Animators).Remove(this, &AnimatorBase::Advance);
    if (GetGameObject()->IsActiveInHierarchy()) return;
    Stop();
    m_WasDeactivated = true;
}

void AnimatorBase::Advance() {
    // Bounds the work of a long frame on very short clips.
    constexpr int MAX_CLIPS_A_STEP = 4;

    if (!IsActiveAndEnabled()) return;
    // An object back from a pool must not wear the pose that it left in.
    if (std::exchange(m_WasDeactivated, false) && m_Pose) m_Pose->ReturnToRest();

    // A waiting request gets no time, so the new state shows its very first pose in this step.
    std::optional<float> seconds = m_Request ? 0.0f : m_IsUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    Guarded([&] {
        for (int i = 0; i < MAX_CLIPS_A_STEP && seconds && IsActiveAndEnabled(); ++i) {
            // The request must be emptied before Step runs, since Step takes a waiting one as a
            // reason to leave early.
            if (m_Request) Enter(*std::exchange(m_Request, std::nullopt));
            if (!m_Clip) break;
            seconds = Step(*seconds);
        }
    });
}

void AnimatorBase::Enter(const Request& request) {
    m_State = request.state;
    m_Clip = GetClip(m_State);
    if (!m_Clip) return;
    m_Time = m_Speed < 0.0f ? m_Clip->Length() : 0.0f;
    m_FadeTime = 0.0f;
    m_FadeSeconds = request.fadeSeconds;
    m_IsFresh = true;
    if (!m_Pose) m_Pose = std::make_unique<Pose>(GetTransform());
    m_Pose->Begin(m_Clip);
}

std::optional<float> AnimatorBase::Step(float seconds) {
    // Handlers may clear m_Clip during this step, so it works on its own reference.
    const Ref<AnimationClip> clip = m_Clip;
    const auto isUndisturbed = [&] { return m_Clip && !m_Request; };

    const bool isFresh = std::exchange(m_IsFresh, false);
    if (isFresh) m_HasEnded = false;
    if (isFresh && m_Time == 0.0f) ClipStarted.Raise();
    if (!isUndisturbed()) return seconds;

    const float rate = m_Speed * clip->Speed();
    const float from = m_Time;
    m_Time = std::clamp(from + seconds * rate, 0.0f, clip->Length());
    // A finished clip stays clamped at its end and no longer moves, so its end event is not raised
    // again. A fresh one counts as moved even when no time has passed, which gets its first pose
    // and cues out.
    const bool hasMoved = isFresh || m_Time != from;
    if (!hasMoved && m_FadeTime >= m_FadeSeconds) return std::nullopt;

    m_FadeTime += seconds;
    m_Pose->Sample(m_Time, EvaluateEaseAt(Ease::Linear, m_FadeTime, m_FadeSeconds));
    if (!hasMoved) return std::nullopt;
    // The pose is written first, so cues see it. A step from 0.2 to 0.3 raises a cue at 0.3, and
    // the next step leaves it out because `from` counts only when fresh.
    if (rate >= 0.0f) clip->RaiseCues(GetTransform(), from, m_Time, isFresh);
    if (!isUndisturbed()) return 0.0f;

    m_HasEnded = m_Time == (rate < 0.0f ? 0.0f : clip->Length());
    if (!m_HasEnded) return std::nullopt;
    (rate < 0.0f ? ClipStarted : ClipEnded).Raise();
    // Nothing could be left over here: a zero rate would divide by zero below, and an empty
    // looping clip would use up every pass.
    if (clip->Length() == 0.0f || rate == 0.0f) return std::nullopt;

    const bool hasTurnedBack = m_Speed * rate < 0.0f;
    if (clip->IsLooping() && isUndisturbed() && !hasTurnedBack) {
        // Wraps to the opposite end: the length becomes 0 going forwards, and 0 becomes the length
        // in reverse.
        m_Time = clip->Length() - m_Time;
        m_IsFresh = true;
    }
    // With length 1, `from` 0.9, rate 2 and 0.3 seconds, the end took 0.05 seconds to reach and
    // 0.25 are left for the next pass.
    return std::max(seconds - (rate < 0.0f ? -from : clip->Length() - from) / rate, 0.0f);
}

}  // namespace Engine
