#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/animation/AnimationParameters.h"
#include "core/observer/Subject.h"
#include "engine/animation/clips/Animator.h"

namespace TavixStudios::TavixAnimations {

/// Drives the first animator on or below its object by clip name, with a queue, idle animations and end callbacks.
/// Observers get an sNotification with one of the keys below and the arguments [Ref<GameObject>, animation name].
class TavixAnimator final : public Subject {
public:
    using Clip = Engine::Ref<Engine::AnimationClip>;

    static constexpr const char* ON_PLAY_ANIMATION = "ON_PLAY_ANIMATION";
    /// Also when the animation is replaced, or the component disabled.
    static constexpr const char* ON_ANIMATION_ENDED = "ON_ANIMATION_ENDED";
    static constexpr const char* ON_ANIMATION_DESTROYED = "ON_ANIMATION_DESTROYED";

    // The names by which authored controllers keep to the wrapper's convention: the state at rest, the speed that
    // scales playback, the two events at a clip's start and end, and the slots for runtime clips ("Custom000"...).
    static constexpr std::string_view IDLE_STATE_ID = "__Idle__";
    static constexpr std::string_view SPEED_PARAMETER_ID = "__Speed__";
    static constexpr std::string_view ON_ANIMATION_START_CALLBACK_NAME = "OnAnimationClipStart";
    static constexpr std::string_view ON_ANIMATION_END_CALLBACK_NAME = "OnAnimationClipEnd";
    static constexpr std::string_view RUNTIME_CLIP_NAME_PREFIX = "Custom";
    static constexpr std::string_view RUNTIME_CLIP_NAME_FORMAT = "Custom{:03}";
    static constexpr std::string_view ROOT_NAME = "Root";

    static void Describe(Engine::Fields<TavixAnimator>& fields);

    /// An unknown name, or an inactive animator, plays nothing and reports nothing.
    void Play(std::string animationName, AnimationParameters parameters = {});
    /// Plays at once, leaving the queue alone. A clip that the animator lacks may be put in a runtime slot first.
    void PlayAnimationClip(Clip clip, AnimationParameters parameters = {}, bool autoAddMissingClips = false);
    void PlayDefaultAnimation();
    void PlayOnEnableAnimation();
    /// Reads only `clearQueue`. Nobody is told.
    void Stop(const AnimationParameters& parameters = {});
    void PauseAnimation();
    void ResumeAnimation();

    bool IsPlaying() const { return m_IsPlaying; }
    /// The animator is in that state, which it enters in the animation step after Play.
    bool IsPlaying(std::string_view animationName);
    /// For a runtime clip, the name of its slot.
    const std::string& CurrentAnimation() const { return m_LastAnimationName; }

    bool HasAnimation(const std::string& animationName) { return bool(GetAnimationClip(animationName)); }
    bool HasAnimationClip(Clip clip) { return clip && HasAnimation(clip->Name()); }
    Clip GetAnimationClip(const std::string& animationClipName, bool inChildren = false);
    std::vector<Clip> GetAnimationClips();
    /// None before initialization.
    std::vector<Clip> AllAnimations() const;
    /// 0 when there is no such clip.
    float GetAnimationClipLength(const std::string& animationName);

    /// Takes the lowest free runtime slot, replacing a runtime clip of the same name.
    void AddAnimationClip(Clip clip);
    void RemoveAnimationClip(const std::string& animationClipName);
    void SetAnimationController(Engine::Ref<Engine::AnimatorController> controller);
    bool IsRuntimeControllerNull() const { return !m_Animator || !m_Animator->Controller(); }

    const std::vector<std::string>& DefaultAnimations() const { return m_DefaultAnimations; }
    void SetDefaultAnimations(const std::vector<Clip>& clips);
    void SetIdleAnimations(std::vector<std::string> names) { m_DefaultAnimations = std::move(names); }
    const std::string& OnEnabledAnimation() const { return m_OnEnabledAnimation; }
    void SetOnEnabledAnimation(std::string name) { m_OnEnabledAnimation = std::move(name); }
    bool PlayAutomatically() const { return m_PlayAutomatically; }
    void SetPlayAutomatically(bool playAutomatically) { m_PlayAutomatically = playAutomatically; }
    WrapMode CurrentWrapMode() const { return m_WrapMode; }
    void SetCurrentWrapMode(WrapMode wrapMode) { m_WrapMode = wrapMode; }
    float Speed() const { return m_Speed; }
    /// The animator's own speed, once there is one.
    float GetSpeed();
    /// Also the speed to which later animations return.
    void SetSpeed(float speed);

    /// The root is the first object named "Root" on or below this one.
    void ToggleRoot(bool toggle);
    bool IsRootActive() const;

    void OnValidate() override;

private:
    struct Entry {
        std::string name;
        AnimationParameters parameters;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Initialize();
    Engine::Ref<Engine::Animator> InternalAnimator();
    void FindRoot();
    bool RequireController();
    /// The runtime slot that holds the clip, or else the name itself.
    std::string StateOf(const std::string& animationName) const;

    void PlayAnimation(Entry entry, const std::string& replacedName = {});
    void PlayNextAnimation();
    void RestoreDefaults();
    bool IsPlayingDefault();
    void OnAnimationClipStart();
    void OnAnimationClipEnd();
    void Notify(const char* key, std::string animationName);

    std::vector<std::string> m_DefaultAnimations;
    bool m_PlayDefaultAtRandom = false;
    WrapMode m_WrapMode = WrapMode::Default;
    bool m_PlayAutomatically = true;
    std::string m_OnEnabledAnimation;
    float m_CrossFadeDuration = 0.1f;
    float m_Speed = 1.0f;

    Engine::Ref<Engine::Animator> m_Animator;
    Engine::Ref<Engine::Transform> m_RootTransform;
    std::map<std::string, std::string> m_RuntimeOverrideTriggers;  // clip name to slot name
    std::map<std::string, Engine::Action<const std::string&>> m_OnClipEnded;
    std::deque<Entry> m_AnimationQueue;
    std::string m_LastAnimationName;
    AnimationParameters m_LastAnimationParameters;
    WrapMode m_InitialWrapMode = WrapMode::Default;
    size_t m_DefaultAnimationIndex = 0;
    int m_PlayCount = 0;
    bool m_IsPlaying = false;
    bool m_IsInitialized = false;
};

}  // namespace TavixStudios::TavixAnimations
