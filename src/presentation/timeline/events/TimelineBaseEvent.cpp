/*
 * Turns timeline time into frames and drives a window from them: a start resets the counter, each
 * update moves it, and subclasses get OnUpdate with a ratio and then OnDone at the end. The window
 * helpers take the frames and counter as arguments, so subclasses can run a second window with
 * them.
 */
#include "presentation/timeline/events/TimelineBaseEvent.h"

#include "engine/assets/Fields.h"

using namespace Engine;

namespace TavixStudios::Utilities::Timeline {

ENGINE_CLASS(TimelineBaseEvent, Component);

void TimelineBaseEvent::Describe(Fields<TimelineBaseEvent>& fields) {
    fields.Optional("m_Frames", &TimelineBaseEvent::m_Frames);
    fields.Optional("m_FrameRate", &TimelineBaseEvent::m_FrameRate);
}

int TimelineBaseEvent::Compare(Ref<TimelineBaseEvent> first, Ref<TimelineBaseEvent> second) {
    const auto timeOf = [](Ref<TimelineBaseEvent> event) { return event ? event->FirstFrameTime() : Mathf::Infinity; };
    if (timeOf(first) == timeOf(second)) return 0;
    return timeOf(first) < timeOf(second) ? -1 : 1;
}

void TimelineBaseEvent::SetIsMarkedForDestroy(bool isMarked) {
    // Passing false does not undo a mark, and a repeated true does not call Destroy again.
    if (isMarked && !std::exchange(m_IsMarkedForDestroy, true)) Destroy(this);
}

void TimelineBaseEvent::OnTimelineStarted() {
    ResetWindow(m_Frames, m_FrameCounter);
    Initialize();
}

void TimelineBaseEvent::OnTimelineUpdated(float time) {
    const auto ratio = AdvanceWindow(m_Frames, m_FrameCounter, time);
    if (!ratio) return;
    m_Ratio = *ratio;
    OnUpdate(m_Ratio);
    if (IsPast(m_Frames, m_FrameCounter)) OnDone();
}

void TimelineBaseEvent::ResetWindow(MinMaxInt& frames, float& counter) {
    frames.Max = std::max(frames.Max, 1);
    // Max goes first, since Min is clamped against it: 5 to 3 becomes 2 to 3, and 0 to 0 becomes 0
    // to 1.
    frames.Min = std::clamp(frames.Min, 0, frames.Max - 1);
    counter = 0.0f;
}

std::optional<float> TimelineBaseEvent::AdvanceWindow(MinMaxInt frames, float& counter, float time) const {
    // Tests the counter left by the previous call, so the update that crosses the end still gets a
    // ratio, even if it jumped the whole window.
    if (IsPast(frames, counter)) return std::nullopt;
    counter = FrameAt(time);
    if (counter < static_cast<float>(frames.Min)) return std::nullopt;
    return Mathf::InverseLerp(static_cast<float>(frames.Min), static_cast<float>(frames.Max), counter);
}

}  // namespace TavixStudios::Utilities::Timeline
