/*
 * Plays named animations on an Animator found below the object, with a queue, default animations
 * for when the queue is empty, and wrap modes. Play either queues an entry or replaces the present
 * one, and PlayAnimation is where an entry really starts. From then on the animator's ClipStarted
 * and ClipEnded events repeat it, reverse it or bring the next. Those handlers rely on the last
 * name, its parameters and the wrap mode, so these must match what the animator is playing. Clips
 * added at run time sit in numbered slots of the controller, and StateOf turns their names into
 * slot names.
 */
#include "core/animation/TavixAnimator.h"

#include <algorithm>

#include "core/observer/sNotification.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Transform.h"

using namespace Engine;

namespace TavixStudios::TavixAnimations {

ENGINE_CLASS(TavixAnimator, Subject);

void TavixAnimator::Describe(Fields<TavixAnimator>& fields) {
    fields.Optional("m_DefaultAnimations", &TavixAnimator::m_DefaultAnimations);
    fields.Optional("m_PlayDefaultAtRandom", &TavixAnimator::m_PlayDefaultAtRandom);
    fields.Optional("m_WrapMode", &TavixAnimator::m_WrapMode);
    fields.Optional("m_PlayAutomatically", &TavixAnimator::m_PlayAutomatically);
    fields.Optional("m_OnEnabledAnimation", &TavixAnimator::m_OnEnabledAnimation);
    fields.Optional("m_CrossFadeDuration", &TavixAnimator::m_CrossFadeDuration);
    fields.Optional("m_Speed", &TavixAnimator::m_Speed);
}

void TavixAnimator::OnValidate() {
    const auto animator = GetComponentInChildren<Animator>(Search::IncludeInactive);
    auto names = m_DefaultAnimations;
    names.push_back(m_OnEnabledAnimation);
    for (const std::string& name : names) {
        // An empty name means that none was chosen. Without an animator each name that is set gets
        // reported.
        if (name.empty() || (animator && animator->HasState(name))) continue;
        Log::Error("{} has no clip \"{}\".", GetTransform()->Path(), name);
    }
}

void TavixAnimator::OnEnable() {
    Initialize();
    // The enabling animation takes precedence. The defaults can still follow it, through
    // PlayNextAnimation when its clip ends.
    if (!m_OnEnabledAnimation.empty()) {
        PlayOnEnableAnimation();
    } else if (m_PlayAutomatically) {
        PlayDefaultAnimation();
    }
}

void TavixAnimator::OnDisable() {
    // Observers hear of the end here, because stopping does not notify them itself.
    Notify(ON_ANIMATION_ENDED, m_LastAnimationName);
    Stop();
}

void TavixAnimator::OnDestroy() {
    Notify(ON_ANIMATION_DESTROYED, m_LastAnimationName);
    Subject::OnDestroy();
}

void TavixAnimator::Initialize() {
    // The flag is set before the work, so the set-up runs once, however many methods reach it
    // through InternalAnimator. An animator added later is not looked for again.
    if (std::exchange(m_IsInitialized, true)) return;
    m_Animator = GetComponentInChildren<Animator>(Search::IncludeInactive);
    if (IsRuntimeControllerNull()) Log::Warning("There are no AnimationControllers on {}", Name());
    if (m_Animator) {
        m_Animator->ClipStarted.Add(this, &TavixAnimator::OnAnimationClipStart);
        m_Animator->ClipEnded.Add(this, &TavixAnimator::OnAnimationClipEnd);
    }
    // m_WrapMode is overwritten by each animation that brings its own; this copy is what
    // RestoreDefaults returns to.
    m_InitialWrapMode = m_WrapMode;
    SetSpeed(m_Speed);
    FindRoot();
}

Ref<Animator> TavixAnimator::InternalAnimator() {
    Initialize();
    return m_Animator;
}

void TavixAnimator::FindRoot() {
    // A root once found is kept. While there is none, each call searches again and warns again.
    if (m_RootTransform) return;
    for (const auto& transform : GetComponentsInChildren<Transform>(Search::IncludeInactive)) {
        if (!Strings::EqualsIgnoreCase(transform->Name(), ROOT_NAME)) continue;
        m_RootTransform = transform;
        return;
    }
    Log::Warning("Could not find root. TavixAnimators expecting root transform named Root");
}

void TavixAnimator::ToggleRoot(bool toggle) {
    FindRoot();
    if (m_RootTransform) m_RootTransform->GetGameObject()->SetActive(toggle);
}

bool TavixAnimator::IsRootActive() const {
    // Without a known root the answer is true, and no search is made for one.
    return !m_RootTransform || m_RootTransform->GetGameObject()->IsActiveSelf();
}

float TavixAnimator::GetSpeed() {
    // The animator's value wins, so a speed set on it directly is taken over.
    if (m_Animator) m_Speed = m_Animator->Speed();
    return m_Speed;
}

void TavixAnimator::SetSpeed(float speed) {
    m_Speed = speed;
    if (m_Animator) m_Animator->SetSpeed(speed);
}

void TavixAnimator::Play(std::string animationName, AnimationParameters parameters) {
    if (animationName.empty()) return;
    if (parameters.queue) {
        m_AnimationQueue.push_back({std::move(animationName), std::move(parameters)});
        if (!m_IsPlaying || (m_PlayAutomatically && !IsPlayingDefault())) PlayNextAnimation();
        return;
    }
    // Emptying the name first makes PlayAnimation see a change even when the same animation is
    // played again: Play("Run") during "Run" tells observers that "Run" ended and then that it
    // plays.
    const std::string previous = std::exchange(m_LastAnimationName, {});
    if (parameters.clearQueue) m_AnimationQueue.clear();
    // An animation that is interrupted gets its callback here, since its clip will not reach
    // OnAnimationClipEnd. One that has already ended is not called again.
    if (const auto callback = m_OnClipEnded.find(previous); m_IsPlaying && callback != m_OnClipEnded.end()) {
        callback->second(previous);
    }
    PlayAnimation({std::move(animationName), std::move(parameters)}, previous);
}

// Goes straight to PlayAnimation, which reads neither queue nor clearQueue, so the clip starts at
// once and waiting entries stay. A clip that the animator lacks and may not add is passed over.
void TavixAnimator::PlayAnimationClip(Clip clip, AnimationParameters parameters, bool autoAddMissingClips) {
    if (!clip) return;
    if (autoAddMissingClips && !HasAnimationClip(clip)) AddAnimationClip(clip);
    if (HasAnimationClip(clip)) PlayAnimation({clip->Name(), std::move(parameters)});
}

// The entry is taken by value because observers may play something while this runs, which replaces
// m_LastAnimationParameters and changes the queue.
void TavixAnimator::PlayAnimation(Entry entry, const std::string& replacedName) {
    const std::string name = StateOf(entry.name);
    const AnimationParameters& parameters = entry.parameters;
    // A missing state or an inactive object leaves nothing playing, and the last name stays as it
    // was. InternalAnimator comes first because it sets m_Animator.
    m_IsPlaying =
        InternalAnimator() && m_Animator->HasState(name) && m_Animator->GetGameObject()->IsActiveInHierarchy();
    if (!m_IsPlaying) return;

    // OnAnimationClipEnd compares this count to learn whether a callback started an animation.
    ++m_PlayCount;
    // Must precede the overrides below: it drops pending triggers and the previous animation's
    // wrap mode. The speed is not reset, so it carries over to later animations.
    RestoreDefaults();
    if (parameters.speed) SetSpeed(*parameters.speed);
    // Keyed by the state's name, as m_LastAnimationName is, so that Play and OnAnimationClipEnd
    // find it again.
    if (parameters.clipEndedCallback) m_OnClipEnded[name] = parameters.clipEndedCallback;
    m_WrapMode = parameters.wrapMode.value_or(m_WrapMode);

    // A loop restarts under the same name and so sends no notices between its passes.
    if (m_LastAnimationName != name) {
        Notify(ON_ANIMATION_ENDED, replacedName.empty() ? m_LastAnimationName : replacedName);
        Notify(ON_PLAY_ANIMATION, name);
    }
    // After the observers, who may have played something themselves: the animator and the name must agree.
    if (parameters.crossFade) {
        m_Animator->CrossFade(name, parameters.crossFadeDuration.value_or(m_CrossFadeDuration));
    } else {
        m_Animator->SetTrigger(name);
    }
    m_LastAnimationName = name;
    m_LastAnimationParameters = parameters;
}

void TavixAnimator::PlayNextAnimation() {
    if (!m_AnimationQueue.empty()) {
        // The entry leaves the queue before it plays, since observers called on the way may add to
        // the queue or clear it.
        Entry next = std::move(m_AnimationQueue.front());
        m_AnimationQueue.pop_front();
        PlayAnimation(std::move(next));
    } else if (m_PlayAutomatically) {
        PlayDefaultAnimation();
    } else {
        m_IsPlaying = false;
    }
}

void TavixAnimator::PlayDefaultAnimation() {
    if (m_DefaultAnimations.empty()) return;
    RestoreDefaults();
    // Queued, so that it starts at once only if Play finds the way free. The wrap mode is the
    // initial one, just restored, and the present speed is kept.
    const AnimationParameters parameters{.queue = true, .speed = GetSpeed(), .wrapMode = m_WrapMode};
    if (m_PlayDefaultAtRandom) {
        Play(m_DefaultAnimations[Random::Range(0, static_cast<int>(m_DefaultAnimations.size()))], parameters);
        return;
    }
    // The list may have become shorter since the last call. With index 2 and two names left,
    // min(2, 1) plays the last one, and the next index is (1 + 1) % 2 = 0.
    const size_t index = std::min(m_DefaultAnimationIndex, m_DefaultAnimations.size() - 1);
    m_DefaultAnimationIndex = (index + 1) % m_DefaultAnimations.size();
    Play(m_DefaultAnimations[index], parameters);
}

void TavixAnimator::PlayOnEnableAnimation() {
    if (m_OnEnabledAnimation.empty()) return;
    RestoreDefaults();
    Play(m_OnEnabledAnimation);
}

void TavixAnimator::RestoreDefaults() {
    if (InternalAnimator()) m_Animator->ResetTriggers();
    m_WrapMode = m_InitialWrapMode;
}

void TavixAnimator::Stop(const AnimationParameters& parameters) {
    // Before Initialize nothing has been played, and stopping should not set the animator up.
    if (!m_IsInitialized) return;
    m_IsPlaying = false;
    if (parameters.clearQueue) {
        m_AnimationQueue.clear();
        // The callbacks are dropped without being called.
        m_OnClipEnded.clear();
    }
    if (m_Animator) m_Animator->Stop();
}

void TavixAnimator::PauseAnimation() {
    // Only the animator is switched off. The queue, the last name and m_IsPlaying stay, so
    // ResumeAnimation needs nothing else to go on.
    if (InternalAnimator()) m_Animator->SetEnabled(false);
}

void TavixAnimator::ResumeAnimation() {
    if (InternalAnimator()) m_Animator->SetEnabled(true);
}

bool TavixAnimator::IsPlaying(std::string_view animationName) {
    return InternalAnimator() && m_Animator->IsInState(animationName);
}

bool TavixAnimator::IsPlayingDefault() {
    return std::ranges::any_of(m_DefaultAnimations, [this](const std::string& name) { return IsPlaying(name); });
}

void TavixAnimator::OnAnimationClipStart() {
    // A negative speed marks the backward half of a ping-pong. At 1.5, the clip's end sets -1.5,
    // and this start turns it to 1.5 again and plays the clip forward.
    if (m_WrapMode == WrapMode::PingPong && m_Speed < 0.0f) {
        SetSpeed(-m_Speed);
        m_Animator->Play(m_LastAnimationName);
    }
    if (m_LastAnimationParameters.speed) SetSpeed(*m_LastAnimationParameters.speed);
}

void TavixAnimator::OnAnimationClipEnd() {
    // A copy, because the callback or the next animation changes m_LastAnimationName.
    const std::string ended = m_LastAnimationName;
    const bool repeats = m_WrapMode == WrapMode::Loop || m_WrapMode == WrapMode::PingPong;
    // Cleared before PlayNextAnimation, so that a default animation, which goes through the queue,
    // finds nothing playing and starts at once.
    if (!repeats) m_IsPlaying = false;

    // A repeating animation goes on only while nothing waits. A queued entry ends it at the end of
    // a pass, and only then is its callback called.
    if (repeats && m_AnimationQueue.empty()) {
        if (m_WrapMode == WrapMode::Loop) {
            PlayAnimation({ended, m_LastAnimationParameters});
        } else if (m_Speed > 0.0f) {
            SetSpeed(-m_Speed);
        }
    } else if (!ended.empty()) {
        const int playCount = m_PlayCount;
        // Taking the callback out before calling it makes it run once, and lets it register
        // another under the same name.
        if (const auto callback = m_OnClipEnded.extract(ended)) callback.mapped()(ended);
        // An animation that the callback started is the next one.
        if (m_PlayCount == playCount && m_WrapMode != WrapMode::ClampForever) PlayNextAnimation();
    }

    // If another animation has started, PlayAnimation has dealt with the notices. Otherwise the
    // name is cleared before the observers are told, so they may play again, and OnDisable does
    // not report the same end twice.
    if (m_IsPlaying || ended.empty()) return;
    m_LastAnimationName.clear();
    Notify(ON_ANIMATION_ENDED, ended);
}

void TavixAnimator::Notify(const char* key, std::string animationName) {
    // Nothing is sent for an empty name, so callers may pass m_LastAnimationName even when no
    // animation has played.
    if (!animationName.empty()) NotifyObservers(sNotification(key, {GetGameObject(), std::move(animationName)}));
}

std::string TavixAnimator::StateOf(const std::string& animationName) const {
    // Only clips added at run time are in the map. Other names are the states' own and come back
    // unchanged.
    const auto slot = m_RuntimeOverrideTriggers.find(animationName);
    return slot == m_RuntimeOverrideTriggers.end() ? animationName : slot->second;
}

bool TavixAnimator::RequireController() {
    if (InternalAnimator() && IsRuntimeControllerNull()) Log::Error("RuntimeAnimatorController is null.");
    return !IsRuntimeControllerNull();
}

TavixAnimator::Clip TavixAnimator::GetAnimationClip(const std::string& animationClipName, bool inChildren) {
    if (!RequireController()) return nullptr;
    // The animator's own clip comes first; the TavixAnimators below it are asked only if it has
    // none and inChildren is set.
    if (const Clip clip = m_Animator->GetClip(StateOf(animationClipName)); clip || !inChildren) return clip;
    for (const auto& other : m_Animator->GetComponentsInChildren<TavixAnimator>()) {
        if (const Clip clip = other->GetAnimationClip(animationClipName)) return clip;
    }
    return nullptr;
}

std::vector<TavixAnimator::Clip> TavixAnimator::GetAnimationClips() {
    return RequireController() ? AllAnimations() : std::vector<Clip>();
}

std::vector<TavixAnimator::Clip> TavixAnimator::AllAnimations() const {
    std::vector<Clip> clips;
    if (IsRuntimeControllerNull()) return clips;
    for (const auto& state : m_Animator->Controller()->States()) clips.push_back(m_Animator->GetClip(state.name));
    return clips;
}

float TavixAnimator::GetAnimationClipLength(const std::string& animationName) {
    const Clip clip = InternalAnimator() ? m_Animator->GetClip(StateOf(animationName)) : nullptr;
    // An unknown animation has length 0, which a caller cannot tell from an empty clip.
    return clip ? clip->Length() : 0.0f;
}

void TavixAnimator::AddAnimationClip(Clip clip) {
    if (!clip || !RequireController()) return;
    const auto isTaken = [&](const std::string& slot) {
        return std::ranges::any_of(m_RuntimeOverrideTriggers, [&](const auto& held) { return held.second == slot; });
    };
    // Frees the slot of an earlier clip with this name, so adding a clip twice does not use up two
    // slots.
    RemoveAnimationClip(clip->Name());

    int slotCount = 0;
    // Slots are numbered without gaps, and the first name that the animator has no state for ends
    // the search. With slots 0 to 2 and 0 taken, the clip goes into 1; with three taken, slotCount
    // ends at 3.
    for (; m_Animator->HasState(AnimatorController::SlotName(slotCount)); ++slotCount) {
        const std::string slot = AnimatorController::SlotName(slotCount);
        if (isTaken(slot)) continue;
        m_RuntimeOverrideTriggers[clip->Name()] = slot;
        m_Animator->OverrideClip(slot, clip);
        return;
    }
    Log::Warning(
        "All runtime AnimationClip slots are full (>= {0}). Please remove some unused runtime AnimationClips "
        "(or reimport with a larger \"Custom Animation Count\" value).",
        slotCount);
}

void TavixAnimator::RemoveAnimationClip(const std::string& animationClipName) {
    const auto slot = m_RuntimeOverrideTriggers.extract(animationClipName);
    // Without a clip the slot is free for AddAnimationClip again. A name that holds no slot
    // changes nothing.
    if (slot && m_Animator) m_Animator->OverrideClip(slot.mapped(), nullptr);
}

void TavixAnimator::SetAnimationController(Ref<AnimatorController> controller) {
    if (!InternalAnimator()) return;
    // The slots belong to the old controller, so clips added at run time have to be added again to
    // the new one.
    m_RuntimeOverrideTriggers.clear();
    m_Animator->SetController(controller);
}

void TavixAnimator::SetDefaultAnimations(const std::vector<Clip>& clips) {
    m_DefaultAnimations.clear();
    // A null clip becomes an empty name, which keeps its place in the order but which Play
    // ignores. The index is not reset; PlayDefaultAnimation brings it into range.
    for (const Clip& clip : clips) m_DefaultAnimations.push_back(clip ? clip->Name() : std::string());
}

}  // namespace TavixStudios::TavixAnimations
