#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Event.h"

/// The sound output as a whole.
namespace Engine::Audio {

/// The audio clock: seconds of sound mixed so far. It ignores the time scale.
double DspTime();
int OutputSampleRate();

/// Raised whenever a source is told to start a clip, whatever its volume or delay. Not raised by resuming.
Event<Ref<AudioClip>>& ClipStarted();

/// With no sound device nothing is mixed or decoded, and sounds only move on with the frames. From this call on they
/// are mixed as well, into a recording.
void StartRecording();
/// What was mixed since the last call, as interleaved stereo.
std::vector<float> TakeRecording();

}  // namespace Engine::Audio
