/*
 * Maps window ratios to an alpha and passes it to OnFadeUpdate. The first window runs through the
 * base event; the second, used by the two-way types, feeds the same OnUpdate with a falling ratio.
 * OnFadeDone follows whichever window is the last to apply.
 */
#include "presentation/timeline/events/TimelineBaseFadeEvent.h"

#include "engine/assets/Fields.h"

using namespace Engine;

namespace TavixStudios::Utilities::Timeline {

ENGINE_CLASS(TimelineBaseFadeEvent, TimelineBaseEvent);

void TimelineBaseFadeEvent::Describe(Fields<TimelineBaseFadeEvent>& fields) {
    fields.Optional("m_FadeType", &TimelineBaseFadeEvent::m_FadeType);
    fields.Optional("m_SecondFadeFrames", &TimelineBaseFadeEvent::m_SecondFadeFrames);
}

void TimelineBaseFadeEvent::RefreshFrameCounter(float time) {
    TimelineBaseEvent::RefreshFrameCounter(time);
    m_SecondFrameCounter = FrameAt(time);
}

void TimelineBaseFadeEvent::OnTimelineUpdated(float time) {
    // The first window goes first, so where the two overlap the second one's alpha stands.
    TimelineBaseEvent::OnTimelineUpdated(time);
    const auto ratio = AdvanceWindow(m_SecondFadeFrames, m_SecondFrameCounter, time);
    if (!ratio || !IsTwoWay()) return;
    m_Ratio2 = *ratio;
    // A quarter into the second window OnUpdate gets 0.75: alpha 0.75 for FADE_IN_OUT, 0.25 for
    // FADE_OUT_IN.
    OnUpdate(1.0f - m_Ratio2);
    if (IsPast(m_SecondFadeFrames, m_SecondFrameCounter)) OnFadeDone();
}

void TimelineBaseFadeEvent::Initialize() {
    ResetWindow(m_SecondFadeFrames, m_SecondFrameCounter);
    OnUpdate(0.0f);
}

void TimelineBaseFadeEvent::OnUpdate(float ratio) {
    const bool fadesIn = m_FadeType == eFadeType::FADE_IN || m_FadeType == eFadeType::FADE_IN_OUT;
    OnFadeUpdate(fadesIn ? ratio : 1.0f - ratio);
}

void TimelineBaseFadeEvent::OnDone() {
    if (!IsTwoWay()) OnFadeDone();
}

}  // namespace TavixStudios::Utilities::Timeline
