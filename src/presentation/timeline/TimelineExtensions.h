#pragma once

#include "presentation/timeline/TimelineSequence.h"

namespace TavixStudios::Utilities::Timeline::TimelineExtensions {

/// Starts the sequence afresh on the director; with none, the director's own timeline.
inline void Play(Engine::Ref<Engine::TimelineDirector> director, Engine::Ref<TimelineSequence> sequence,
                 Engine::DirectorWrapMode wrapMode) {
    director->Stop();
    if (sequence) {
        sequence->PlayOnDirector(director, wrapMode);
    } else {
        director->Play();
    }
}

}  // namespace TavixStudios::Utilities::Timeline::TimelineExtensions
