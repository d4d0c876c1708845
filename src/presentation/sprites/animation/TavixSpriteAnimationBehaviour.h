#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"

class TavixAnimatedSprite;
class TavixSpriteAnimationClip;

/// Plays a sprite's clip in one wrap mode.
class TavixSpriteAnimationBehaviour {
public:
    TavixSpriteAnimationBehaviour(Engine::Ref<TavixAnimatedSprite> sprite, std::string name)
        : m_AnimatedSprite(sprite), m_BehaviourName(std::move(name)) {}
    virtual ~TavixSpriteAnimationBehaviour() = default;

    const std::string& BehaviourName() const { return m_BehaviourName; }
    bool IsPlaying() const { return !m_IsPaused; }
    bool IsInReverse() const { return m_IsReversed; }
    /// In frames, not seconds.
    float ClipTime() const { return m_ClipTime; }
    void SetClipTime(float time);

    /// Starts the sprite's current clip. `frame` counts from the clip's start in either direction; a negative one
    /// shows nothing until the first update.
    virtual void Play(int frame, bool playInReverse);
    virtual void Update();
    void Pause() { m_IsPaused = true; }
    void Resume() { m_IsPaused = false; }
    void Stop();

protected:
    virtual int GetNextFrame(bool& animCompleted) = 0;
    /// Shows the frame, and raises the events of all frames passed on the way to it.
    virtual void SetFrame(int nextFrame);
    virtual bool IsGoingBackward() const { return m_IsReversed; }

    int FrameCount() const;
    /// The frame at the clip time (plus the slack), wrapped around and counted from the end when going backward.
    int WrappedFrame(float slack = 0.0f) const;

    Engine::Ref<TavixAnimatedSprite> m_AnimatedSprite;
    std::shared_ptr<const TavixSpriteAnimationClip> m_CurrentClip;
    float m_ClipTime = 0.0f;
    int m_PreviousFrame = -1;
    bool m_IsPaused = true;
    bool m_IsReversed = false;

private:
    void RaiseFrameEvents(int from, int to, int step);

    std::string m_BehaviourName;
    int m_PlayNumber = 0;  // changes with every start and stop, which a listener may cause in the middle of a step
};
