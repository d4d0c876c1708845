#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace Engine {

/// Colours are floats and reach the shader unclamped, so they may carry data.
struct Vertex {
    Vector3 position;
    Color color{1, 1, 1, 1};
    Vector2 uv;
    Vector2 uv2;
    Vector2 uv3;
};

}  // namespace Engine
