#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

/// Cuts a closed outline of either winding into triangles. An outline that crosses itself is covered only in part.
std::vector<std::array<Vector2, 3>> Triangulate(std::span<const Vector2> outline);

}  // namespace Engine
