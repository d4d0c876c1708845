/*
 * Adds a second frame window to the inherited lerp, with its own counter, and feeds that window's
 * ratio to OnUpdate in reverse. Each override that touches the counter runs the base version
 * first.
 */
#include "presentation/timeline/events/TransformLerpInOutEvent.h"

#include "engine/assets/Fields.h"

using namespace Engine;

namespace TavixStudios::Utilities::Timeline {

ENGINE_CLASS(TransformLerpInOutEvent, TransformLerpEvent);

void TransformLerpInOutEvent::Describe(Fields<TransformLerpInOutEvent>& fields) {
    fields.Optional("m_SecondFadeFrames", &TransformLerpInOutEvent::m_SecondFadeFrames);
}

void TransformLerpInOutEvent::RefreshFrameCounter(float time) {
    TransformLerpEvent::RefreshFrameCounter(time);
    m_SecondFrameCounter = FrameAt(time);
}

void TransformLerpInOutEvent::OnTimelineUpdated(float time) {
    TransformLerpEvent::OnTimelineUpdated(time);
    if (const auto ratio = AdvanceWindow(m_SecondFadeFrames, m_SecondFrameCounter, time)) {
        m_Ratio2 = *ratio;
        // The reversal makes the second window run backwards: a ratio of 0.25 goes out as 0.75.
        OnUpdate(1.0f - m_Ratio2);
    }
}

void TransformLerpInOutEvent::Initialize() {
    TransformLerpEvent::Initialize();
    ResetWindow(m_SecondFadeFrames, m_SecondFrameCounter);
}

}  // namespace TavixStudios::Utilities::Timeline
