#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

/// A mono clip that holds one level throughout, so that the output tells what plays and how loudly.
inline Engine::Ref<Engine::AudioClip> SteadyClip(float level, float seconds, const char* name = "") {
    const int rate = Engine::Audio::OutputSampleRate();
    const std::vector<float> samples(std::lround(seconds * static_cast<float>(rate)), level);
    const auto clip = Engine::Create<Engine::AudioClip>(samples, 1, rate).Release();
    clip->SetName(name);
    return clip;
}

/// One side (0 left, 1 right) of what was mixed since the last look.
inline std::vector<float> TakeSide(int side = 0) {
    const std::vector<float> stereo = Engine::Audio::TakeRecording();
    std::vector<float> samples;
    for (size_t i = side; i < stereo.size(); i += 2) samples.push_back(stereo[i]);
    return samples;
}
