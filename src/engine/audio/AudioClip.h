#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/scene/Asset.h"

namespace Engine {

class SoundData;

/// A sound: a WAV, FLAC, Ogg or MP3 resource. Loading reads only its header; the samples are decoded when first heard.
class AudioClip final : public Asset {
public:
    /// Throws IOException for a file that is no sound.
    explicit AudioClip(std::string file);
    /// From interleaved samples in -1..1.
    AudioClip(std::span<const float> samples, int channels, int frequency);

    /// Seconds.
    float Length() const { return static_cast<float>(m_Samples) / static_cast<float>(m_Frequency); }
    /// Of one channel.
    int Samples() const { return m_Samples; }
    /// Samples a second.
    int Frequency() const { return m_Frequency; }
    int Channels() const { return m_Channels; }

    /// Lets go of the samples of a sound read from a file, which are decoded again when it is next heard; a source that
    /// plays it keeps them until it stops. A sound made from samples keeps them.
    void UnloadAudioData() {
        if (!m_File.empty()) m_KeptData.reset();
    }
    /// Whether its samples are decoded and held, by the clip or by a source that plays it.
    bool IsAudioDataLoaded() const { return !m_Data.expired(); }

private:
    friend class AudioSource;

    std::shared_ptr<SoundData> Data();

    std::string m_File;
    int m_Samples = 0;
    int m_Frequency = 0;
    int m_Channels = 0;
    std::weak_ptr<SoundData> m_Data;
    std::shared_ptr<SoundData> m_KeptData;  // effects stay in memory; music lasts only while it plays
};

}  // namespace Engine
