/*
 * Turns named hand gestures into clip names and hands them to two private players, one for clips
 * that repeat and one for clips that end and take a callback.
 */
#pragma once

#include "engine/scene/Component.h"

namespace TavixStudios::Velkar::Hints {

/// Plays the hand's poses on the TavixAnimator beside it.
class HandHintAnimator final : public Engine::Component {
public:
    HandHintAnimator() : Component(Passive{}) {}

    void PlayIdleUp() { PlayLooping("IdleUp"); }
    void PlayIdleDown() { PlayLooping("IdleDown"); }
    void PlayLoopingPoint() { PlayLooping("Pointing"); }
    // Shares the "Pointing" clip with PlayLoopingPoint; the two differ in how it is played.
    void PlaySinglePoint(Engine::Action<> onDone) { PlayOnce("Pointing", onDone); }
    void PlayFingerDown(Engine::Action<> onDone) { PlayOnce("SwipeDown", onDone); }
    void PlayFingerUp(Engine::Action<> onDone) { PlayOnce("SwipeUp", onDone); }

private:
    void PlayLooping(const char* clipName);
    void PlayOnce(const char* clipName, Engine::Action<> onDone);

    Engine::Action<> m_OnAnimationDone;
};

}  // namespace TavixStudios::Velkar::Hints
