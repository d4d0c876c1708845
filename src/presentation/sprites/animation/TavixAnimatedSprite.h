#pragma once

#include <memory>
#include <string_view>

#include "presentation/sprites/TavixSprite.h"
#include "presentation/sprites/animation/TavixSpriteAnimationData.h"

class TavixSpriteAnimationBehaviour;

/// A sprite that plays frame clips in scaled time, and stands still while the game is paused.
class TavixAnimatedSprite : public TavixSprite {
public:
    using Clip = TavixSpriteAnimationClip;
    using Behaviour = TavixSpriteAnimationBehaviour;

    static void Describe(Engine::Fields<TavixAnimatedSprite>& fields);

    TavixAnimatedSprite() : TavixSprite(Updated{}) {}

    Engine::Ref<TavixSpriteAnimationData> AnimationData() const { return m_AnimationData; }
    void SetAnimationData(Engine::Ref<TavixSpriteAnimationData> data);
    int ClipId() const { return m_ClipId; }
    /// Shows the clip's first frame without playing it.
    void SetClipId(int clipId);
    bool PlayAutomaticallyOnStart() const { return m_PlayAutomaticallyOnStart; }
    void SetPlayAutomaticallyOnStart(bool plays) { m_PlayAutomaticallyOnStart = plays; }
    bool PlayReverseOnStart() const { return m_PlayReverseOnStart; }
    void SetPlayReverseOnStart(bool isReversed) { m_PlayReverseOnStart = isReversed; }

    /// Null once the clip has ended. Stop leaves it set.
    std::shared_ptr<const Clip> CurrentClip() const { return m_CurrentClip; }
    Clip::eWrapMode AnimationWrapMode() const;
    bool IsPlaying() const;
    bool IsReverse() const;
    /// In frames.
    float ClipTime() const;

    /// A clip that does not exist completes at once.
    void Play(int clipId, bool playInReverse = false) { PlayFromFrame(clipId, 0, playInReverse); }
    void Play(std::string_view name, bool playInReverse = false) { PlayFromFrame(name, 0, playInReverse); }
    void PlayFromFrame(int clipId, int frame, bool playInReverse = false);
    void PlayFromFrame(std::string_view name, int frame, bool playInReverse = false);
    void Pause();
    void Resume();
    void Stop();
    /// Jumps to that fraction of the current clip.
    void SetRatio(float ratio);

    bool IsUsingCustomBehaviour() const { return m_IsUsingCustomBehaviour; }
    void SetCustomBehaviourForAllAnimations(std::shared_ptr<Behaviour> behaviour);
    void RemoveCustomBehaviour();

    /// For the behaviours.
    void TriggerFrameEvent(int frameIndex);
    void OnAnimationCompleted();

    void OnValidate() override;

    /// The numbers are the clip's id, the frame's index, and again the clip's id.
    Engine::Action<TavixAnimatedSprite&, int> m_AnimationStartedDelegate;
    Engine::Action<TavixAnimatedSprite&, const Clip&, const TavixSpriteAnimationFrame&, int> m_AnimationEventDelegate;
    Engine::Action<TavixAnimatedSprite&, int> m_AnimationCompleteDelegate;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    virtual std::shared_ptr<Behaviour> GetBehaviour(Clip::eWrapMode wrapMode);

private:
    bool HasClip(int clipId) const;
    void PrepareBehaviour();

    Engine::Ref<TavixSpriteAnimationData> m_AnimationData;
    int m_ClipId = 0;
    bool m_PlayAutomaticallyOnStart = false;
    bool m_PlayReverseOnStart = false;
    std::shared_ptr<const Clip> m_CurrentClip;
    std::shared_ptr<Behaviour> m_CurrentBehaviour;
    bool m_IsUsingCustomBehaviour = false;
};
