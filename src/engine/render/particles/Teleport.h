#pragma once

#include "engine/base/Math.h"

namespace Engine {

/// Nothing really travels this far in one frame: the object was put elsewhere, or the whole world was shifted.
inline bool IsTeleport(Vector3 travel) {
    constexpr float FARTHEST_TRAVEL = 200.0f;
    return glm::length(Vectors::XY(travel)) > FARTHEST_TRAVEL;
}

}  // namespace Engine
