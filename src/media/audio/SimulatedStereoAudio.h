#pragma once

#include <atomic>
#include <vector>

#include "engine/audio/AudioFilter.h"

/// Gives a mono sound some width, by playing the right channel one block late.
class SimulatedStereoAudio final : public Engine::AudioFilter {
public:
    static void Describe(Engine::Fields<SimulatedStereoAudio>& fields);

    /// The effect's own switch, read at the start of each block; it hides the component's switch of the same name.
    bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool isEnabled) { m_IsEnabled = isEnabled; }

    void OnAudioFilterRead(std::span<float> data, int channels) override;

private:
    std::vector<float> m_Buffer;  // holds the last block's right channel; the audio thread's alone
    std::atomic<bool> m_IsEnabled = true;
};
