/*
 * Declares one behaviour for each way of repeating a clip. Each hands its base the name of its
 * wrap mode, which TavixAnimatedSprite compares to see whether the current behaviour can be kept,
 * so a name that differs from the enumerator would have it rebuilt on every play.
 */
#pragma once

#include "presentation/sprites/animation/TavixSpriteAnimationBehaviour.h"

// Leaves animCompleted untouched, so it runs until something stops it.
class TavixSpriteAnimationBehaviourPlayLoop final : public TavixSpriteAnimationBehaviour {
public:
    explicit TavixSpriteAnimationBehaviourPlayLoop(Engine::Ref<TavixAnimatedSprite> sprite)
        : TavixSpriteAnimationBehaviour(sprite, "LOOP") {}

private:
    // Frame times that add up to a whole number of frames may fall a rounding error short of it.
    int GetNextFrame(bool& animCompleted) override { return WrappedFrame(CLIP_TIME_ROUNDING); }

    static constexpr float CLIP_TIME_ROUNDING = 1e-3f;
};

class TavixSpriteAnimationBehaviourPlayOnce final : public TavixSpriteAnimationBehaviour {
public:
    explicit TavixSpriteAnimationBehaviourPlayOnce(Engine::Ref<TavixAnimatedSprite> sprite)
        : TavixSpriteAnimationBehaviour(sprite, "ONCE") {}

private:
    int GetNextFrame(bool& animCompleted) override;
};

/// There and back, without showing the frame at a turn twice.
class TavixSpriteAnimationBehaviourPingPong final : public TavixSpriteAnimationBehaviour {
public:
    TavixSpriteAnimationBehaviourPingPong(Engine::Ref<TavixAnimatedSprite> sprite, bool looping)
        : TavixSpriteAnimationBehaviour(sprite, looping ? "PING_PONG" : "PING_PONG_ONCE"), m_Looping(looping) {}

    void Play(int frame, bool playInReverse) override;

private:
    int GetNextFrame(bool& animCompleted) override;
    // This is the direction of the current leg, which flips at each turn, while IsInReverse goes
    // on telling how the clip was started.
    bool IsGoingBackward() const override { return !m_IsGoingForward; }

    bool m_IsGoingForward = true;
    // Set at the first turn, so that the form that doesn't loop ends at the second.
    bool m_HasChangedDirection = false;
    bool m_Looping;
};

class TavixSpriteAnimationBehaviourSingleFrame final : public TavixSpriteAnimationBehaviour {
public:
    explicit TavixSpriteAnimationBehaviourSingleFrame(Engine::Ref<TavixAnimatedSprite> sprite)
        : TavixSpriteAnimationBehaviour(sprite, "SINGLE") {}

private:
    int GetNextFrame(bool& animCompleted) override;
};
