#pragma once

#include <deque>
#include <vector>

#include "core/time/VelkarTimer.h"
#include "engine/audio/AudioClip.h"
#include "media/audio/AudioManager.h"

/// One of the audio manager's series of effects.
struct AudioManager::SequentialClipData {
    SequentialClipData(std::vector<Engine::Ref<Engine::AudioClip>> clips, bool repeatSequence, float seconds)
        : Clips(std::move(clips)), RepeatSequence(repeatSequence), SequenceTimer(seconds, true) {}

    std::vector<Engine::Ref<Engine::AudioClip>> Clips;
    bool RepeatSequence;
    int SequenceIndex = INITIAL_SEQUENCE_INDEX;  // of the clip played last
    VelkarTimer SequenceTimer;  // the quiet spell that resets an ordered series; the spacing of a queued one
    /// Clips waiting in a queued series, and where each is heard from, in the same order.
    std::deque<Engine::Ref<Engine::AudioClip>> QueuedClips;
    std::deque<float> QueuedXPanPositions;
};
