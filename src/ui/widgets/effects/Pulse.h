#pragma once

#include "engine/base/Math.h"

/// Swings between the two ends as the phase, in radians, grows. At phase 0 it is halfway, and rising.
inline float Pulse(float min, float max, float phase) {
    return Engine::Mathf::LerpUnclamped(min, max, (std::sin(phase) + 1.0f) / 2.0f);
}
