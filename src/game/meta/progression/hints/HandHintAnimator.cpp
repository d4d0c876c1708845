/*
 * Plays the hand's clips on the animator of the same object, either looping or once with a
 * callback at the end.
 */
#include "game/meta/progression/hints/HandHintAnimator.h"

#include "core/animation/TavixAnimator.h"

using namespace Engine;
using namespace TavixStudios::TavixAnimations;

namespace TavixStudios::Velkar::Hints {

ENGINE_CLASS(HandHintAnimator, Component);

void HandHintAnimator::PlayLooping(const char* clipName) {
    m_OnAnimationDone = nullptr;
    const auto animator = GetComponent<TavixAnimator>();
    animator->Stop();
    animator->Play(clipName, {.wrapMode = WrapMode::Loop});
}

void HandHintAnimator::PlayOnce(const char* clipName, Action<> onDone) {
    const auto animator = GetComponent<TavixAnimator>();
    animator->Stop();
    m_OnAnimationDone = onDone;
    // The callback is taken out before it runs, because it may start another one-shot clip, whose
    // own callback would otherwise be wiped.
    const auto onEnded = [this](const std::string&) { std::exchange(m_OnAnimationDone, nullptr)(); };
    animator->Play(clipName, {.wrapMode = WrapMode::Once, .clipEndedCallback = {this, onEnded}});
}

}  // namespace TavixStudios::Velkar::Hints
