#pragma once

#include "core/time/Timer.h"

/// Frame times are floats, and a countdown that takes them one by one from a float keeps a few millionths of a second
/// on the frame on which it is due, and so ends a frame late. The boss fights' countdowns allow this much for it.
inline constexpr float kFrameTimeRounding = 1e-4f;

/// Starts `timer` so that a duration of whole frames ends on its last frame.
inline void StartCountdown(Timer& timer, float seconds) {
    timer.Start(seconds - kFrameTimeRounding);
}
