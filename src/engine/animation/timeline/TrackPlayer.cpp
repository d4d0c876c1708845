#include "engine/animation/timeline/TrackPlayer.h"

namespace Engine {

void TrackPlayer::Sample(float time, bool isFresh) {
    if (!m_Pose.Root()) return;
    const auto& clips = m_Track->clips;
    size_t index = 0;
    while (index + 1 < clips.size() && clips[index + 1].start <= time) ++index;

    const auto& placed = clips[index];
    if (isFresh || m_Pose.Clip() != placed.clip) m_Pose.Begin(placed.clip);
    const float local = placed.LocalTime(time);
    const bool wraps = placed.clip->IsLooping() && placed.clip->Length() > 0.0f && local > placed.clip->Length();
    m_Pose.Sample(wraps ? Mathf::Repeat(local, placed.clip->Length()) : local, 1.0f);
}

void TrackPlayer::RaiseCues(float from, float to, bool includesFrom) const {
    for (const auto& placed : m_Track->clips) {
        placed.clip->RaiseCues(m_Pose.Root(), placed.LocalTime(from), placed.LocalTime(to), includesFrom);
    }
}

}  // namespace Engine
