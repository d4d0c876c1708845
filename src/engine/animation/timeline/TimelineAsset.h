#pragma once

#include <string>
#include <vector>

#include "engine/animation/clips/AnimationClip.h"
#include "engine/assets/ISelfReading.h"

namespace Engine {

/// Clips one after another on one object. Before the first, its first keys hold.
struct TimelineTrack : Tracked {
    struct PlacedClip {
        float start;
        Ref<AnimationClip> clip;

        /// The clip's own time at a time of the timeline, not clamped.
        float LocalTime(float time) const;
        float End() const { return start + clip->Length() / clip->Speed(); }
    };

    Ref<Transform> DefaultTarget(Ref<Transform> director) const;

    std::string name;
    std::optional<TrackTarget> target;  // from the director's object; none until it is bound at run time
    std::string place;
    std::vector<PlacedClip> clips;
};

/// What a TimelineDirector plays. It is written like a clip, and may have named tracks that can be bound to others.
class TimelineAsset : public Asset, public ISelfReading {
public:
    float Duration() const { return m_Duration; }
    /// The first, which has no name, holds the keys written outside `tracks`.
    const std::vector<TimelineTrack>& Tracks() const { return m_Tracks; }
    /// Null when there is none.
    const TimelineTrack* FindTrack(std::string_view name) const;
    /// Logs an error for each track that finds nothing to act on when played by a director on that object.
    void Validate(Ref<Transform> director) const;

    void Read(const Node& node) override;

private:
    void ReadTrack(const std::string& name, Node node);

    std::vector<TimelineTrack> m_Tracks;
    std::vector<Owned<AnimationClip>> m_InlineClips;
    float m_Duration = 0.0f;
};

}  // namespace Engine
