/*
 * Moves a playing voice along by a block of output frames and adds its samples, resampled by
 * linear interpolation, to an interleaved stereo buffer. Advance narrows the block to the part
 * after the delay and before the end time, lets Mix fill that part, and only then stores the new
 * position or stops. Mix leaves position alone, so both must step from the same start by the same
 * amount.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundData.h"

namespace Engine {

void Voice::Advance(std::int64_t now, std::int64_t frames, float pitch, std::span<float> stereo) {
    if (state != State::Playing) return;
    const SoundFormat& format = sound->Format();
    const double step = static_cast<double>(pitch) * format.rate / Mixer::kRate;
    const std::int64_t first = std::min(delay, frames);
    // The lower bound is first, so an end that falls within the delay gives an empty stretch, not
    // a negative one. With a delay of 100, an end 300 ahead and 512 frames, frames 100 to 300 are
    // mixed.
    const std::int64_t last = std::clamp(end - now, first, frames);
    const double next = position + step * static_cast<double>(last - first);
    const auto length = static_cast<double>(format.frames);

    if (!stereo.empty()) {
        // Music that is still being decoded waits for the decoder.
        if (static_cast<double>(sound->ReadyFrames()) < std::min(next + 2.0, length)) return;
        Mix(step, stereo.subspan(2 * first, 2 * (last - first)));
    }
    // Waiting for the decoder returns before this, so delay and position stay as they were for the
    // next call.
    delay -= first;
    if (end <= now + frames || (next >= length && (!loops || length == 0.0))) {
        Stop();
    } else {
        // A loop may wrap more than once in a block: 2300 in a sound of 1000 frames becomes 300.
        position = std::fmod(next, length);
    }
}

void Voice::Stop() {
    state = State::Stopped;
    position = 0.0;
    delay = 0;
    end = kNever;
}

void Voice::Mix(double step, std::span<float> stereo) const {
    const std::int64_t length = sound->Format().frames;
    if (length == 0) return;
    double at = position;
    for (size_t i = 0; i < stereo.size(); i += 2, at += step) {
        if (at >= static_cast<double>(length)) {
            if (!loops) return;
            at = std::fmod(at, static_cast<double>(length));
        }
        const auto frame = static_cast<std::int64_t>(at);
        // The last frame blends into the first when looping, otherwise into itself, so no read
        // passes the end.
        const std::int64_t following = frame + 1 < length ? frame + 1 : (loops ? 0 : frame);
        const auto between = static_cast<float>(at - static_cast<double>(frame));
        for (int side = 0; side < 2; ++side) {
            const float from = sound->Sample(frame, side);
            stereo[i + side] += gain * (from + (sound->Sample(following, side) - from) * between);
        }
    }
}

}  // namespace Engine
