#pragma once

#include "core/animation/AnimationParameters.h"
#include "engine/scene/Component.h"

namespace TavixStudios::TavixAnimations {
class TavixAnimator;
}

namespace TavixStudios::Velkar::Hints {

/// The poses of the tutorial's hand, played by the TavixAnimator beside it.
class HandHintAnimator final : public Engine::Component {
public:
    /// The names of the hand's clips.
    struct Animations {
        static constexpr const char* IdleUp = "IdleUp";
        static constexpr const char* IdleDown = "IdleDown";
        static constexpr const char* Pointing = "Pointing";
        static constexpr const char* FingerUp = "SwipeUp";
        static constexpr const char* FingerDown = "SwipeDown";
    };

    HandHintAnimator() : Component(Passive{}) {}

    void PlayIdleUp() { PlayLoopingAimaion(Animations::IdleUp); }
    void PlayIdleDown() { PlayLoopingAimaion(Animations::IdleDown); }
    void PlayLoopingPoint() { PlayLoopingAimaion(Animations::Pointing); }
    /// `onDone` is dropped when another pose cuts this one short.
    void PlaySinglePoint(Engine::Action<> onDone) { PlaySingleAimaion(Animations::Pointing, std::move(onDone)); }
    void PlayFingerDown(Engine::Action<> onDone) { PlaySingleAimaion(Animations::FingerDown, std::move(onDone)); }
    void PlayFingerUp(Engine::Action<> onDone) { PlaySingleAimaion(Animations::FingerUp, std::move(onDone)); }
    void PlayLoopingAimaion(const std::string& clipName);
    void PlaySingleAimaion(const std::string& clipName, Engine::Action<> onDone);
    /// The animator beside it, looked up again while there is none, so that one added later is found.
    Engine::Ref<TavixAnimations::TavixAnimator> HandAnimator();

private:
    void Awake() override;
    void OnClipEnded(const std::string& clipName);

    Engine::Ref<TavixAnimations::TavixAnimator> m_HandAnimator;
    TavixAnimations::AnimationParameters m_Parameters;
    Engine::Action<> m_OnAnimationDone;
};

}  // namespace TavixStudios::Velkar::Hints
