#include "game/meta/progression/tutorial/hints/HandHintAnimator.h"

#include "core/animation/TavixAnimator.h"
#include "engine/assets/Fields.h"

using namespace TavixStudios::TavixAnimations;

namespace TavixStudios::Velkar::Hints {

ENGINE_CLASS(HandHintAnimator, Engine::Component);

void HandHintAnimator::PlayLoopingAimaion(const std::string& clipName) {
    m_OnAnimationDone = nullptr;
    HandAnimator()->Play(clipName, {.wrapMode = WrapMode::Loop});
}

void HandHintAnimator::PlaySingleAimaion(const std::string& clipName, Engine::Action<> onDone) {
    m_OnAnimationDone = nullptr;  // playing reports the end of the clip that it replaces
    HandAnimator()->Play(clipName,
                         {.wrapMode = WrapMode::Once, .clipEndedCallback = {this, &HandHintAnimator::OnClipEnded}});
    m_OnAnimationDone = std::move(onDone);
}

Engine::Ref<TavixAnimator> HandHintAnimator::HandAnimator() const {
    return GetComponent<TavixAnimator>();
}

void HandHintAnimator::OnClipEnded(const std::string& clipName) {
    std::exchange(m_OnAnimationDone, nullptr)();
}

}  // namespace TavixStudios::Velkar::Hints
