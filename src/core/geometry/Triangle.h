#pragma once

#include "engine/base/Math.h"
#include "engine/base/Random.h"

namespace TavixStudios::Math {

inline float Cross(Engine::Vector2 u, Engine::Vector2 v) {
    return u.x * v.y - u.y * v.x;
}

namespace Triangle {

/// For a counter-clockwise triangle. Its edges are inside.
inline bool IsInside(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 c, Engine::Vector2 point) {
    return Cross(c - b, point - b) >= 0.0f && Cross(b - a, point - a) >= 0.0f && Cross(a - c, point - c) >= 0.0f;
}

/// Evenly spread, from the unseeded generator.
inline Engine::Vector2 GetRandomPoint(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 c) {
    Engine::Vector2 share{Engine::Random::Value01(), Engine::Random::Value01()};
    if (share.x + share.y >= 1.0f) share = 1.0f - share;
    return a + share.x * (b - a) + share.y * (c - a);
}

}  // namespace Triangle
}  // namespace TavixStudios::Math
