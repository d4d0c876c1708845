#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/Voice.h"

namespace Engine {

/// Changes a block of interleaved samples in place, on the audio thread.
class ISampleFilter {
public:
    virtual void OnAudioFilterRead(std::span<float> data, int channels) = 0;

protected:
    ~ISampleFilter() = default;
};

/// What the mixer knows of one source. Shared with the audio thread: hold Mixer::Lock() to touch it.
struct MixerChannel {
    template <class Function>
    void ForEachVoice(Function function) {
        function(main);
        for (Voice& voice : oneShots) function(voice);
    }
    bool IsPlaying() const;

    Voice main;
    std::vector<Voice> oneShots;
    float volume = 1.0f;
    float pitch = 1.0f;
    float pan = 0.0f;
    bool isMuted = false;
    int group = 0;                              // the filters of the same group apply
    std::optional<std::array<float, 2>> gains;  // left and right as last mixed; none after silence
};

/// Sums channels into one stereo stream, and keeps the audio clock. It knows no device and no scene.
/// Render and Skip may be called from any one thread, the rest from the main thread.
class Mixer {
public:
    static constexpr int kRate = 44100;
    static constexpr int kBlockFrames = 512;

    [[nodiscard]] std::unique_lock<std::mutex> Lock() const { return std::unique_lock(m_Mutex); }

    void Add(MixerChannel& channel);
    void Remove(const MixerChannel& channel);
    void AddFilter(ISampleFilter& filter, int group);
    /// Once this returns the filter is not running, and will not run again.
    void RemoveFilter(const ISampleFilter& filter);

    /// Frames rendered or skipped so far.
    std::int64_t Clock() const { return m_Clock; }

    /// Fills `stereo` with the next frames.
    void Render(std::span<float> stereo);
    /// Moves every voice on as Render would, without reading a sample.
    void Skip(std::int64_t frames);

    /// Decodes whatever is about to be heard, for rendering on the main thread.
    void DecodePlayingSounds();
    /// Lets go of the sounds that have ended, so that the audio thread never frees memory.
    void ReleaseEndedVoices();

private:
    struct GroupFilter {
        ISampleFilter* filter;
        int group;
    };

    void MixChannel(MixerChannel& channel, std::span<float> block);

    mutable std::mutex m_Mutex;
    std::vector<MixerChannel*> m_Channels;
    std::vector<GroupFilter> m_Filters;
    std::atomic<std::int64_t> m_Clock = 0;
    std::array<float, 2 * kBlockFrames> m_Scratch{};
};

}  // namespace Engine
