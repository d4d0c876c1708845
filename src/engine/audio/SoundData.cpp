/*
 * Holds a sound as 16-bit samples, converted from memory or decoded from a file with libsndfile.
 * ReadFile fills the buffer chunk by chunk and raises m_ReadyFrames after each, so that another
 * thread can tell how much is there. m_HasBegun lets decoding start only once; it is no atomic, so
 * Decode and DecodeInBackground must be called from one thread.
 */
#include "engine/audio/SoundData.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"

namespace Engine {
namespace {

constexpr std::int64_t kChunkFrames = 16384;
// A damaged header may claim any length.
constexpr std::int64_t kMaxSamples = 200'000'000;

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

SoundFile Open(const std::string& file, SF_INFO& info) {
    static std::mutex s_Mutex;  // sf_open writes libsndfile's global error state
    const std::lock_guard lock(s_Mutex);
    return {sf_open(file.c_str(), SFM_READ, &info), &sf_close};
}

std::int16_t ToInt16(float sample) {
    // Full scale 1.0 would give 32768, one more than fits, so it is clamped to 32767.
    return static_cast<std::int16_t>(std::clamp(sample * 32768.0f, -32768.0f, 32767.0f));
}

}  // namespace

SoundFormat SoundData::ReadFormat(const std::string& file) {
    SF_INFO info{};
    // The order matters: when opening fails, channels is still 0 and must not be divided by.
    // Dividing the limit also avoids an overflow; stereo may have 100,000,000 frames.
    if (!Open(file, info) || info.frames <= 0 || info.frames > kMaxSamples / info.channels) {
        throw IOException(fmt::format("{} is not a sound that can be played.", file));
    }
    return {info.channels, info.samplerate, info.frames};
}

SoundData::SoundData(std::string file, SoundFormat format) : m_File(std::move(file)), m_Format(format) {}

// Marked as begun, so that Decode does not look for a file. Five stereo samples count as 2 frames.
SoundData::SoundData(std::span<const float> samples, int channels, int rate) : m_HasBegun(true) {
    if (channels <= 0) throw ArgumentOutOfRange("channels");
    if (rate <= 0) throw ArgumentOutOfRange("rate");
    m_Format = {channels, rate, std::ssize(samples) / channels};
    m_Samples.resize(samples.size());
    std::ranges::transform(samples, m_Samples.begin(), ToInt16);
    m_ReadyFrames = m_Format.frames;
}

void SoundData::Decode() {
    if (!std::exchange(m_HasBegun, true)) ReadFile({});
}

void SoundData::DecodeInBackground() {
    if (std::exchange(m_HasBegun, true)) return;
    m_Decoder = std::jthread([this](const std::stop_token& stop) { ReadFile(stop); });
}

void SoundData::ReadFile(const std::stop_token& stop) {
    const int channels = m_Format.channels;
    // Sized once, before any frame is announced, since growing later would move samples that are
    // being read.
    m_Samples.resize(m_Format.frames * channels);

    SF_INFO info{};
    const SoundFile file = Open(m_File, info);
    std::vector<float> chunk(kChunkFrames * channels);
    std::int64_t done = 0;
    while (file && info.channels == channels && done < m_Format.frames) {
        if (stop.stop_requested()) return;
        const auto read = sf_readf_float(file.get(), chunk.data(), std::min(kChunkFrames, m_Format.frames - done));
        if (read <= 0) break;
        std::transform(chunk.begin(), chunk.begin() + read * channels, m_Samples.begin() + done * channels, ToInt16);
        done += read;
        // The release order makes the samples written above visible to a thread that loads this
        // count with acquire.
        m_ReadyFrames.store(done, std::memory_order_release);
    }
    // The length of an MP3 file is an estimate, so a little may rightly be missing.
    const std::int64_t allowance = (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG ? kChunkFrames : 0;
    if (m_Format.frames - done > allowance) Log::Error("The sound {} is damaged; the rest of it is silent.", m_File);
    // Whatever could not be read is still zero from the resize, so it counts as ready and is
    // silent.
    m_ReadyFrames.store(m_Format.frames, std::memory_order_release);
}

}  // namespace Engine
