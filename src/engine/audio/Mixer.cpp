/*
 * Render mixes block by block: MixChannel sums a channel's voices into m_Scratch, runs the filters
 * of its group over them and adds the result to the output with its gains, after which the sum is
 * limited and the clock moves on. One mutex guards all of this, so adding or removing waits for a
 * running Render. Channels and filters are bare pointers, which their owners must remove before
 * they die.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundData.h"

namespace Engine {
namespace {

constexpr int kRampFrames = 128;  // 3 ms: too short to hear as a fade, long enough not to click
constexpr float kLimiterKnee = 0.8f;

/// Leaves quiet samples alone and bends loud ones towards full scale, so that a pile of explosions does not crackle.
float Limit(float sample) {
    const float excess = std::abs(sample) - kLimiterKnee;
    if (excess <= 0.0f) return sample;
    constexpr float headroom = 1.0f - kLimiterKnee;
    // The curve leaves the knee with slope 1, so there is no kink. A sample of 1.0 becomes 0.8 +
    // 0.2 * tanh(1), about 0.95.
    return std::copysign(kLimiterKnee + headroom * std::tanh(excess / headroom), sample);
}

}  // namespace

bool MixerChannel::IsPlaying() const {
    const auto isPlaying = [](const Voice& voice) { return voice.state == Voice::State::Playing; };
    return isPlaying(main) || std::ranges::any_of(oneShots, isPlaying);
}

void Mixer::Add(MixerChannel& channel) {
    const auto lock = Lock();
    m_Channels.push_back(&channel);
}

void Mixer::Remove(const MixerChannel& channel) {
    const auto lock = Lock();
    std::erase(m_Channels, &channel);
}

void Mixer::AddFilter(ISampleFilter& filter, int group) {
    const auto lock = Lock();
    m_Filters.push_back({&filter, group});
}

void Mixer::RemoveFilter(const ISampleFilter& filter) {
    const auto lock = Lock();
    std::erase_if(m_Filters, [&](const GroupFilter& entry) { return entry.filter == &filter; });
}

void Mixer::Render(std::span<float> stereo) {
    std::ranges::fill(stereo, 0.0f);
    const auto lock = Lock();
    // A block is at most as long as the scratch buffer: 2400 samples go as 1024, 1024 and 352.
    for (size_t start = 0; start < stereo.size(); start += m_Scratch.size()) {
        const auto block = stereo.subspan(start, std::min(m_Scratch.size(), stereo.size() - start));
        for (MixerChannel* channel : m_Channels) MixChannel(*channel, block);
        std::ranges::transform(block, block.begin(), Limit);
        m_Clock += std::ssize(block) / 2;
    }
}

void Mixer::MixChannel(MixerChannel& channel, std::span<float> block) {
    if (!channel.IsPlaying()) {
        channel.gains.reset();
        return;
    }
    const int frames = static_cast<int>(block.size() / 2);
    const auto own = std::span(m_Scratch).first(block.size());
    std::ranges::fill(own, 0.0f);
    channel.ForEachVoice([&](Voice& voice) { voice.Advance(m_Clock, frames, channel.pitch, own); });
    for (const GroupFilter& entry : m_Filters) {
        // The lock is held here, so a filter that called anything that takes it would deadlock.
        if (entry.group == channel.group) entry.filter->OnAudioFilterRead(own, 2);
    }

    // Muting only zeroes the gain. The voices have already advanced, so a muted sound keeps its
    // place in time.
    const float volume = channel.isMuted ? 0.0f : channel.volume;
    // Panning only turns the far side down: at volume 1 and pan 0.5, left gets 0.5 and right stays
    // at 1.
    const std::array to{volume * std::min(1.0f, 1.0f - channel.pan), volume * std::min(1.0f, 1.0f + channel.pan)};
    const std::array from = channel.gains.value_or(to);
    for (int frame = 0; frame < frames; ++frame) {
        // Frame 0 uses the old gain, frame 64 is halfway, and from frame 128 on the new gain
        // holds.
        const float remaining = std::max(0.0f, 1.0f - static_cast<float>(frame) / kRampFrames);
        for (int side = 0; side < 2; ++side) {
            block[2 * frame + side] += own[2 * frame + side] * (to[side] + (from[side] - to[side]) * remaining);
        }
    }
    channel.gains = to;
}

void Mixer::Skip(std::int64_t frames) {
    const auto lock = Lock();
    for (MixerChannel* channel : m_Channels) {
        channel->ForEachVoice([&](Voice& voice) { voice.Advance(m_Clock, frames, channel->pitch, {}); });
        channel->gains.reset();
    }
    m_Clock += frames;
}

void Mixer::DecodePlayingSounds() {
    const auto lock = Lock();
    for (MixerChannel* channel : m_Channels) {
        channel->ForEachVoice([](Voice& voice) {
            if (voice.state == Voice::State::Playing) voice.sound->Decode();
        });
    }
}

void Mixer::ReleaseEndedVoices() {
    std::vector<std::shared_ptr<SoundData>> released;  // freed after the lock is given back
    const auto lock = Lock();
    for (MixerChannel* channel : m_Channels) {
        channel->ForEachVoice([&](Voice& voice) {
            // Moving the pointer out leaves it null, which is how the erasing below knows an ended
            // one-shot. Paused voices keep their sound.
            if (voice.sound && voice.state == Voice::State::Stopped) released.push_back(std::move(voice.sound));
        });
        std::erase_if(channel->oneShots, [](const Voice& voice) { return !voice.sound; });
    }
}

}  // namespace Engine
