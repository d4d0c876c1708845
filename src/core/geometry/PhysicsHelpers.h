#pragma once

#include "engine/base/Math.h"

/// Plane geometry.
namespace PhysicsHelpers {

/// With `clamped`, on the segment between the two points.
Engine::Vector2 ClosestPointOnLine(Engine::Vector2 lineStart, Engine::Vector2 lineEnd, Engine::Vector2 point,
                                   bool clamped);
/// Of two segments, ends included. Parallel ones never do.
bool Intersects(Engine::Vector2 startA, Engine::Vector2 endA, Engine::Vector2 startB, Engine::Vector2 endB);
/// Of two endless lines; `startA` when they are parallel.
Engine::Vector2 Intersection(Engine::Vector2 startA, Engine::Vector2 endA, Engine::Vector2 startB,
                             Engine::Vector2 endB);
/// Of two upright rectangles, edges included.
bool Overlaps(Engine::Vector2 minA, Engine::Vector2 maxA, Engine::Vector2 minB, Engine::Vector2 maxB);
/// Clockwise.
Engine::Vector2 RotateBy(Engine::Vector2 reference, float degrees);
Engine::Vector2 RotateBy(Engine::Vector2 reference, float cos, float sin);
Engine::Vector2 Right(Engine::Vector2 self);

}  // namespace PhysicsHelpers
