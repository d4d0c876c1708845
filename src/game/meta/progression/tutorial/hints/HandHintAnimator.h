#pragma once

#include "engine/scene/Component.h"

namespace TavixStudios::TavixAnimations {
class TavixAnimator;
}

namespace TavixStudios::Velkar::Hints {

/// The poses of the tutorial's hand, played by the TavixAnimator beside it.
class HandHintAnimator final : public Engine::Component {
public:
    HandHintAnimator() : Component(Passive{}) {}

    void PlayIdleUp() { PlayLoopingAimaion("IdleUp"); }
    void PlayIdleDown() { PlayLoopingAimaion("IdleDown"); }
    void PlayLoopingPoint() { PlayLoopingAimaion("Pointing"); }
    /// `onDone` is dropped when another pose cuts this one short.
    void PlaySinglePoint(Engine::Action<> onDone) { PlaySingleAimaion("Pointing", std::move(onDone)); }
    void PlayFingerDown(Engine::Action<> onDone) { PlaySingleAimaion("SwipeDown", std::move(onDone)); }
    void PlayFingerUp(Engine::Action<> onDone) { PlaySingleAimaion("SwipeUp", std::move(onDone)); }
    void PlayLoopingAimaion(const std::string& clipName);
    void PlaySingleAimaion(const std::string& clipName, Engine::Action<> onDone);
    /// The animator beside it, looked up each time, so that one added later is found.
    Engine::Ref<TavixAnimations::TavixAnimator> HandAnimator() const;

private:
    void OnClipEnded(const std::string& clipName);

    Engine::Action<> m_OnAnimationDone;
};

}  // namespace TavixStudios::Velkar::Hints
