#pragma once

#include <deque>
#include <vector>

#include "core/time/VelkarTimer.h"
#include "engine/audio/AudioClip.h"

/// One of the audio manager's series of effects.
struct SequentialClipData {
    static constexpr int INITIAL_SEQUENCE_INDEX = -1;

    struct QueuedClip {
        Engine::Ref<Engine::AudioClip> Clip;
        float XPanPosition = 0.0f;
    };

    SequentialClipData(std::vector<Engine::Ref<Engine::AudioClip>> clips, bool repeatSequence, float seconds)
        : Clips(std::move(clips)), RepeatSequence(repeatSequence), SequenceTimer(seconds, true) {}

    std::vector<Engine::Ref<Engine::AudioClip>> Clips;
    bool RepeatSequence;
    int SequenceIndex = INITIAL_SEQUENCE_INDEX;  // of the clip played last
    VelkarTimer SequenceTimer;  // the quiet spell that resets an ordered series; the spacing of a queued one
    std::deque<QueuedClip> QueuedClips;
};
