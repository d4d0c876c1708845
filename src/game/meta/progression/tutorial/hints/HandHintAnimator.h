#pragma once

#include "engine/scene/Component.h"

namespace TavixStudios::Velkar::Hints {

/// The poses of the tutorial's hand, played by the TavixAnimator beside it.
class HandHintAnimator final : public Engine::Component {
public:
    HandHintAnimator() : Component(Passive{}) {}

    void PlayIdleUp() { PlayLooping("IdleUp"); }
    void PlayIdleDown() { PlayLooping("IdleDown"); }
    void PlayLoopingPoint() { PlayLooping("Pointing"); }
    /// `onDone` is dropped when another pose cuts this one short.
    void PlaySinglePoint(Engine::Action<> onDone) { PlaySingle("Pointing", std::move(onDone)); }
    void PlayFingerDown(Engine::Action<> onDone) { PlaySingle("SwipeDown", std::move(onDone)); }
    void PlayFingerUp(Engine::Action<> onDone) { PlaySingle("SwipeUp", std::move(onDone)); }

private:
    void PlayLooping(const std::string& clipName);
    void PlaySingle(const std::string& clipName, Engine::Action<> onDone);
    void OnClipEnded(const std::string& clipName);

    Engine::Action<> m_OnAnimationDone;
};

}  // namespace TavixStudios::Velkar::Hints
