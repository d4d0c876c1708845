/*
 * Answers plane questions with two products: the dot product measures along a direction, and the
 * cross product is zero for parallel ones. The functions keep no state.
 */
#include "core/geometry/PhysicsHelpers.h"

using namespace Engine;

namespace PhysicsHelpers {

namespace {
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
}  // namespace

Vector2 ClosestPointOnLine(Vector2 lineStart, Vector2 lineEnd, Vector2 point, bool clamped) {
    const Vector2 along = lineEnd - lineStart;
    const float squaredLength = glm::dot(along, along);
    // Coinciding ends leave no direction to project on, and would divide by zero below.
    if (squaredLength == 0.0f) return lineEnd;
    const float t = glm::dot(point - lineStart, along) / squaredLength;
    return lineStart + along * (clamped ? Mathf::Clamp01(t) : t);
}

bool Intersects(Vector2 startA, Vector2 endA, Vector2 startB, Vector2 endB) {
    const float cross = Cross(endA - startA, endB - startB);
    if (cross == 0.0f) return false;
    // Shares of the way along each segment. From (0, 0) to (4, 0) and from (1, -1) to (1, 1),
    // cross is 8, alongA is 2 / 8 = 0.25 and alongB is 4 / 8 = 0.5, so they meet.
    const float alongA = Cross(startB - startA, endB - startB) / cross;
    const float alongB = Cross(startB - startA, endA - startA) / cross;
    return alongA >= 0.0f && alongA <= 1.0f && alongB >= 0.0f && alongB <= 1.0f;
}

Vector2 Intersection(Vector2 startA, Vector2 endA, Vector2 startB, Vector2 endB) {
    const Vector2 directionA = Vectors::Normalized(endA - startA);
    const Vector2 directionB = Vectors::Normalized(endB - startB);
    const float cross = Cross(directionB, directionA);
    if (cross == 0.0f) return startA;
    // The directions have length 1, so the quotient is the distance from startB.
    return startB + directionB * (Cross(directionA, startB - startA) / cross);
}

bool Overlaps(Vector2 minA, Vector2 maxA, Vector2 minB, Vector2 maxB) {
    return minA.x <= maxB.x && maxA.x >= minB.x && minA.y <= maxB.y && maxA.y >= minB.y;
}

Vector2 RotateBy(Vector2 reference, float degrees) {
    return RotateBy(reference, std::cos(degrees * Mathf::Deg2Rad), std::sin(degrees * Mathf::Deg2Rad));
}

Vector2 RotateBy(Vector2 reference, float cos, float sin) {
    // At 90 degrees only Right remains, turning (0, 1) into (1, 0).
    return reference * cos + Right(reference) * sin;
}

Vector2 Right(Vector2 self) {
    return {self.y, -self.x};
}

}  // namespace PhysicsHelpers
