/*
 * Filters the manager's calls by the handler's flags and owner before they reach the delegate, and
 * cancels claimed fingers one at a time. The manager records a claim after TouchBegan returns
 * true; this code only removes claims. A delegate may destroy the handler during a cancel, so
 * those paths hold a tracked reference and test it.
 */
#include "core/touch/TouchHandler.h"

#include "engine/scene/Transform.h"

using Engine::TouchPhase;

namespace {

/// A finger that lands in the frame in which the last one lifts is alone too.
bool IsSingleTouch() {
    const std::span<const Engine::Touch> touches = Engine::Input::Touches();
    const auto takesOver = [](const Engine::Touch& next, const Engine::Touch& last) {
        return next.phase == TouchPhase::Began &&
               (last.phase == TouchPhase::Ended || last.phase == TouchPhase::Canceled);
    };
    // Two fingers pass only if one has Began while the other has Ended or Canceled; two resting
    // fingers do not.
    if (touches.size() != 2) return touches.size() < 2;
    return takesOver(touches[0], touches[1]) || takesOver(touches[1], touches[0]);
}

}  // namespace

bool TouchHandler::TouchBegan(const TouchEvent& touch) {
    if (!m_IsEnabled || (!m_HandleMultipleTouch && !IsSingleTouch())) return false;

    const Engine::Ref<TouchHandler> self = this;
    if (m_HandleMultipleTouch && m_CancelPreviousTouches) CancelPreviousTouches(touch);
    return self && m_delegate.FingerBegin(touch);
}

void TouchHandler::TouchMoved(const TouchEvent& touch) {
    if (Owner()) m_delegate.FingerMove(touch);
}

void TouchHandler::TouchEnded(const TouchEvent& touch) {
    if (Owner()) m_delegate.FingerEnd(touch);
}

void TouchHandler::TouchCanceled(const TouchEvent& touch) {
    if (Owner()) m_delegate.FingerCancel(touch);
}

void TouchHandler::CancelPreviousTouches(const TouchEvent& current) {
    // Removed first, so that a claim left under the new finger's identifier is not cancelled
    // aloud.
    m_ClaimedTouches.Remove(current.fingerId);
    CancelAllTouches();
}

// A finger is let go before its cancel is heard, since the delegate may cancel again or drop this handler.
void TouchHandler::CancelAllTouches() {
    const Engine::Ref<TouchHandler> self = this;
    while (self && !m_ClaimedTouches.empty()) {
        // This is the event stored at the claim with only its phase changed, so its position is
        // where the finger landed.
        TouchEvent touch = m_ClaimedTouches.EntryAt(0).second;
        m_ClaimedTouches.Remove(touch.fingerId);
        touch.phase = TouchPhase::Canceled;
        TouchCanceled(touch);
    }
}

std::string TouchHandler::ToString() const {
    const Engine::Ref<Engine::GameObject> owner = Owner();
    return fmt::format("[TouchHandler: priority={}, owner={}, depth={}]", m_Priority, owner ? owner->Name() : "NULL",
                       owner ? fmt::format("{}", owner->GetTransform()->Position().z) : "NaN");
}
