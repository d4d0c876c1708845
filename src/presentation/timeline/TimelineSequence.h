#pragma once

#include <optional>
#include <vector>

#include "engine/animation/timeline/TimelineDirector.h"
#include "presentation/timeline/events/TimelineBaseEvent.h"

namespace TavixStudios::Utilities::Timeline {

/// Hands the time of a director to a list of events, every frame until the timeline ends. A sequence authored without
/// a list of events, as against an empty one, follows no time: it ends only when told to.
class TimelineSequence final : public Engine::Component {
public:
    static void Describe(Engine::Fields<TimelineSequence>& fields);

    void PlayOnDirector(Engine::Ref<Engine::TimelineDirector> director, Engine::DirectorWrapMode wrapMode);
    /// Ends the sequence, and leaves the director as it is.
    void Stop() { OnSequenceEnded(); }
    void OnSequenceEnded();

    // A handler is held once, however often it is added.
    void AddSequenceBegin(const Engine::Action<>& handler);
    void RemoveSequenceBegin(const Engine::Action<>& handler) { m_SequenceBegin.Remove(handler); }
    void AddSequenceEnded(const Engine::Action<>& handler);
    void RemoveSequenceEnded(const Engine::Action<>& handler) { m_SequenceEnded.Remove(handler); }

private:
    void Update() override;

    Engine::Ref<Engine::TimelineAsset> m_PlayableAsset;
    std::optional<std::vector<Engine::Ref<TimelineBaseEvent>>> m_TimelineEvents;
    Engine::Ref<Engine::TimelineDirector> m_ActiveDirector;
    float m_PreviousPlayTime = 0.0f;
    Engine::Event<> m_SequenceBegin;
    Engine::Event<> m_SequenceEnded;
};

}  // namespace TavixStudios::Utilities::Timeline
