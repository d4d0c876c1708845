#pragma once

#include <span>

#include "engine/base/Color.h"

namespace Engine {

class Batch;

struct RibbonPoint {
    Vector3 position;  ///< In the world.
    float width = 1;
    Color color = Color::White;
    float u = 0;  ///< The texture coordinate along the ribbon; v runs across it, from its right to its left.
};

/// Adds a band through the points, flat in the xy plane, with mitred corners. `capVertices` rounds both ends.
void AddRibbon(Batch& batch, std::span<const RibbonPoint> points, int capVertices = 0);

}  // namespace Engine
