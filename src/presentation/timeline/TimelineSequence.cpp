/*
 * Starts a timeline on a director, then passes the director's time to the events in each Update
 * until the end is seen. PlayOnDirector sets the active director that Update depends on, and
 * OnSequenceEnded clears it.
 */
#include "presentation/timeline/TimelineSequence.h"

#include "engine/assets/Fields.h"

using namespace Engine;

namespace TavixStudios::Utilities::Timeline {

ENGINE_CLASS(TimelineSequence, Component);

void TimelineSequence::Describe(Fields<TimelineSequence>& fields) {
    fields.Optional("m_PlayableAsset", &TimelineSequence::m_PlayableAsset);
    fields.Optional("m_TimelineEvents", &TimelineSequence::m_TimelineEvents);
}

void TimelineSequence::PlayOnDirector(Ref<TimelineDirector> director, DirectorWrapMode wrapMode) {
    m_ActiveDirector = director;
    if (m_PlayableAsset) director->Play(m_PlayableAsset, wrapMode);
    m_PreviousPlayTime = 0.0f;
    for (const auto& event : m_TimelineEvents.value_or(std::vector<Ref<TimelineBaseEvent>>{})) {
        if (event) event->OnTimelineStarted();
    }
    m_SequenceBegin.Raise();
}

void TimelineSequence::Update() {
    if (!m_ActiveDirector || !m_TimelineEvents) return;
    const float time = m_ActiveDirector->Time();
    const float duration = m_ActiveDirector->Duration();
    for (const auto& event : *m_TimelineEvents) {
        if (event && time <= duration) event->OnTimelineUpdated(time);
    }
    // A director back at 0 after a later time has also finished: 1.9 followed by 0 ends the
    // sequence, while 0 followed by 0 does not.
    const bool wasRewound = std::exchange(m_PreviousPlayTime, time) > 0.0f && time == 0.0f;
    // The director is tested again because an event may have ended the sequence in the loop above,
    // and the end must not be raised twice.
    if (m_ActiveDirector && (time >= duration || wasRewound)) OnSequenceEnded();
}

void TimelineSequence::OnSequenceEnded() {
    // State is cleared before the handlers run, so one that starts the sequence again does not
    // have its new director wiped.
    m_ActiveDirector = nullptr;
    m_PreviousPlayTime = 0.0f;
    m_SequenceEnded.Raise();
}

void TimelineSequence::AddSequenceBegin(const Action<>& handler) {
    m_SequenceBegin.Remove(handler);
    m_SequenceBegin.Add(handler);
}

void TimelineSequence::AddSequenceEnded(const Action<>& handler) {
    m_SequenceEnded.Remove(handler);
    m_SequenceEnded.Add(handler);
}

}  // namespace TavixStudios::Utilities::Timeline
