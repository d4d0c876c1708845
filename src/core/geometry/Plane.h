/*
 * Flattens a point onto one of three axis planes by dropping the remaining coordinate: (1, 2, 3)
 * on XZ becomes (1, 3).
 */
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"

namespace TavixStudios::Math {

enum class PlaneType { XY, YZ, XZ };
ENGINE_ENUM(PlaneType, XY, YZ, XZ);

namespace Plane {

inline Engine::Vector2 ToVector2(Engine::Vector3 point, PlaneType plane) {
    switch (plane) {
        case PlaneType::XY: return {point.x, point.y};
        case PlaneType::YZ: return {point.y, point.z};
        case PlaneType::XZ: return {point.x, point.z};
    }
    // Reached only with a value outside the enum.
    return {0.0f, 0.0f};
}

}  // namespace Plane
}  // namespace TavixStudios::Math
