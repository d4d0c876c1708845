#pragma once

#include <cstdint>

#include "engine/base/Color.h"

namespace Engine {

/// In its system's space: see ParticleSpace.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float remainingLifetime = 0.0f;
    float startLifetime = 0.0f;
    float size = 1.0f;
    float rotation = 0.0f;
    float spin = 0.0f;
    Color color = Color::White;
    std::uint32_t randomSeed = 0;  ///< Never changes, and no two particles of a system share one.

    /// From 0 at birth to 1.
    float Age() const { return 1.0f - Mathf::InverseLerp(0.0f, startLifetime, remainingLifetime); }
};

}  // namespace Engine
