#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>

namespace Engine {

class SoundData;

/// One playing of one sound: where it is, and how it moves on. Times are frames of the mixer's output.
struct Voice {
    enum class State { Stopped, Playing, Paused };
    static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

    /// Moves on by `frames`, from the audio clock's `now`. Adds the sound to `stereo`, unless that is empty.
    void Advance(std::int64_t now, std::int64_t frames, float pitch, std::span<float> stereo);
    void Stop();

    std::shared_ptr<SoundData> sound;
    State state = State::Stopped;
    bool loops = false;
    float gain = 1.0f;
    double position = 0.0;   // in the sound's own frames
    std::int64_t delay = 0;  // still to wait; it is not a point on the clock, so that a pause holds it too
    std::int64_t end = kNever;

private:
    void Mix(double step, std::span<float> stereo) const;
};

}  // namespace Engine
