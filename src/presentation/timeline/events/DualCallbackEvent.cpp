/*
 * Runs a second window beside the inherited one, with its own frames and counter but the same
 * frame rate, and raises OnSecondEventTriggered at its end.
 */
#include "presentation/timeline/events/DualCallbackEvent.h"

#include "engine/assets/Fields.h"

using namespace Engine;

namespace TavixStudios::Utilities::Timeline {

ENGINE_CLASS(DualCallbackEvent, CallbackEvent);

void DualCallbackEvent::Describe(Fields<DualCallbackEvent>& fields) {
    fields.Optional("m_SecondEventFrames", &DualCallbackEvent::m_SecondEventFrames);
}

void DualCallbackEvent::RefreshFrameCounter(float time) {
    CallbackEvent::RefreshFrameCounter(time);
    m_SecondFrameCounter = FrameAt(time);
}

void DualCallbackEvent::OnTimelineUpdated(float time) {
    CallbackEvent::OnTimelineUpdated(time);
    // AdvanceWindow gives nothing once the counter was already past the end, so only the update
    // that crosses the end raises the event.
    const bool isInWindow = AdvanceWindow(m_SecondEventFrames, m_SecondFrameCounter, time).has_value();
    if (isInWindow && IsPast(m_SecondEventFrames, m_SecondFrameCounter)) OnSecondDone();
}

}  // namespace TavixStudios::Utilities::Timeline
