#pragma once

#include "engine/animation/clips/Pose.h"
#include "engine/animation/timeline/TimelineAsset.h"

namespace Engine {

/// One track of a timeline on the object that it is bound to. Without that object it does nothing.
class TrackPlayer {
public:
    TrackPlayer(const TimelineTrack& track, Ref<Transform> target) : m_Track(&track), m_Pose(target) {}

    Ref<const TimelineTrack> Track() const { return m_Track; }

    /// `isFresh` says that others may have written the fields since the last call.
    void Sample(float time, bool isFresh);
    void RaiseCues(float from, float to, bool includesFrom) const;

private:
    Ref<const TimelineTrack> m_Track;
    Pose m_Pose;
};

}  // namespace Engine
