#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

struct SoundFormat {
    int channels = 1;
    int rate = 44100;
    std::int64_t frames = 0;

    /// Too long to decode within a frame, or to keep in memory while it is not playing.
    bool IsLong() const { return frames > 5 * std::int64_t{rate}; }
};

/// The samples of one sound, shared by all that play it. Decoding is begun on the main thread; any thread may read
/// the first ReadyFrames() frames.
class SoundData {
public:
    /// Reads only the file's header. Throws IOException for a file that is no sound.
    static SoundFormat ReadFormat(const std::string& file);

    /// Not decoded yet.
    SoundData(std::string file, SoundFormat format);
    /// From interleaved samples in -1..1.
    SoundData(std::span<const float> samples, int channels, int rate);

    const SoundFormat& Format() const { return m_Format; }

    /// Either does nothing once decoding has begun. What a damaged file lacks is silence, and an error is logged.
    void Decode();
    void DecodeInBackground();

    std::int64_t ReadyFrames() const { return m_ReadyFrames.load(std::memory_order_acquire); }
    /// A mono sound gives the same sample for both sides.
    float Sample(std::int64_t frame, int side) const {
        return m_Samples[frame * m_Format.channels + (m_Format.channels > 1 ? side : 0)] * (1.0f / 32768.0f);
    }

private:
    void ReadFile(const std::stop_token& stop);

    std::string m_File;
    SoundFormat m_Format;
    bool m_HasBegun = false;
    std::vector<std::int16_t> m_Samples;
    std::atomic<std::int64_t> m_ReadyFrames = 0;
    std::jthread m_Decoder;  // last, so that it is joined before the samples go
};

}  // namespace Engine
