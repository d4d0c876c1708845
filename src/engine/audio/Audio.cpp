/*
 * Passes each call on to the AudioSystem that AppState gives, and turns the mixer's frame count
 * into seconds by dividing by its rate, so 22050 frames read as 0.5.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/base/AppState.h"

namespace Engine::Audio {

double DspTime() {
    return static_cast<double>(AppState<AudioSystem>().GetMixer()->Clock()) / Mixer::kRate;
}

int OutputSampleRate() {
    return Mixer::kRate;
}

Event<Ref<AudioClip>>& ClipStarted() {
    return AppState<AudioSystem>().ClipStarted;
}

void StartRecording() {
    AppState<AudioSystem>().StartRecording();
}

std::vector<float> TakeRecording() {
    return AppState<AudioSystem>().TakeRecording();
}

}  // namespace Engine::Audio
