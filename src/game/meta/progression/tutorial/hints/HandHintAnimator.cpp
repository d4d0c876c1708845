/*
 * Plays one clip at a time on the hand's animator, looping or once. Both play methods rebuild the
 * shared m_Parameters, stop the running clip and start their own. A single clip comes back through
 * OnClipEnded, which calls the stored callback.
 */
#include "game/meta/progression/tutorial/hints/HandHintAnimator.h"

#include "core/animation/TavixAnimator.h"
#include "engine/assets/Fields.h"

using namespace TavixStudios::TavixAnimations;

namespace TavixStudios::Velkar::Hints {

ENGINE_CLASS(HandHintAnimator, Engine::Component);

void HandHintAnimator::Awake() {
    m_HandAnimator = GetComponent<TavixAnimator>();
}

void HandHintAnimator::PlayLoopingAimaion(const std::string& clipName) {
    // The fresh set drops the clipEndedCallback of an earlier single clip, so a loop does not
    // report.
    m_Parameters = {};
    m_Parameters.wrapMode = WrapMode::Loop;
    const Engine::Ref<TavixAnimator> animator = HandAnimator();
    animator->Stop();
    animator->Play(clipName, m_Parameters);
}

// The stop tells nobody, so the clip cut short does not report to the callback given here.
void HandHintAnimator::PlaySingleAimaion(const std::string& clipName, Engine::Action<> onDone) {
    m_OnAnimationDone = std::move(onDone);
    m_Parameters = {};
    m_Parameters.wrapMode = WrapMode::Once;
    m_Parameters.clipEndedCallback = {this, &HandHintAnimator::OnClipEnded};
    const Engine::Ref<TavixAnimator> animator = HandAnimator();
    animator->Stop();
    animator->Play(clipName, m_Parameters);
}

Engine::Ref<TavixAnimator> HandHintAnimator::HandAnimator() {
    if (!m_HandAnimator) m_HandAnimator = GetComponent<TavixAnimator>();
    return m_HandAnimator;
}

void HandHintAnimator::OnClipEnded(const std::string& clipName) {
    // Emptied before the call, so a callback that starts another single clip can store its own
    // here and keep it.
    std::exchange(m_OnAnimationDone, nullptr)();
}

}  // namespace TavixStudios::Velkar::Hints
