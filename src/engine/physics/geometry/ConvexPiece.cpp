/*
 * Measures distances and sweeps between convex outlines that are grown by a radius. Box2D finds
 * the closest points of the bare outlines, and the radii are taken off afterwards, so circles,
 * segments and polygons share one path. A sweep repeats that measurement while it moves the shape
 * forward. The functions for lists go through the pairs of pieces and keep the nearest result,
 * which makes a list act as the union of its pieces.
 */
#include "engine/physics/geometry/ConvexPiece.h"

#include <box2d/b2_distance.h>

namespace Engine {

namespace {

constexpr float INFINITE = std::numeric_limits<float>::infinity();
/// Gaps below this are rounding error.
constexpr float NO_GAP = 1e-4f;
// A sweep that uses up its steps without coming close enough reports no hit.
constexpr int MAX_SWEEP_STEPS = 24;

/// The closest points of two outlines, before their radii are added.
struct CoreGap {
    Vector2 pointA;
    Vector2 pointB;
    Vector2 direction;  // from A to B; zero when the outlines overlap
    float distance;
};

CoreGap MeasureCores(const ConvexPiece& a, Vector2 offsetOfA, const ConvexPiece& b) {
    // Measured near the origin: thousands of units down the road the search would drown in rounding.
    const Vector2 origin = b.points[0];
    std::array<b2Vec2, ConvexPiece::MAX_POINTS> pointsA;
    std::array<b2Vec2, ConvexPiece::MAX_POINTS> pointsB;
    for (int i = 0; i < a.count; ++i) {
        // The large coordinates cancel first, and only then is the offset added.
        const Vector2 point = a.points[i] - origin + offsetOfA;
        pointsA[i].Set(point.x, point.y);
    }
    for (int i = 0; i < b.count; ++i) pointsB[i].Set(b.points[i].x - origin.x, b.points[i].y - origin.y);

    b2DistanceInput input;
    input.proxyA.Set(pointsA.data(), a.count, 0.0f);
    input.proxyB.Set(pointsB.data(), b.count, 0.0f);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;
    // A zeroed cache makes b2Distance start afresh instead of from an earlier result.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);

    const Vector2 pointA(output.pointA.x, output.pointA.y);
    const Vector2 pointB(output.pointB.x, output.pointB.y);
    // Dividing by a distance close to 0 would blow rounding error up into a direction.
    const Vector2 direction = output.distance > NO_GAP / 10.0f ? (pointB - pointA) / output.distance : Vector2(0.0f);
    return {origin + pointA, origin + pointB, direction, output.distance};
}

ColliderDistance2D DistanceBetween(const ConvexPiece& a, const ConvexPiece& b) {
    const CoreGap core = MeasureCores(a, Vector2(0.0f), b);
    // Circles of radius 1 and 2 with centres 5 apart leave a gap of 2, between the points 1 and 3
    // units along the line from A.
    const float gap = core.distance - a.radius - b.radius;
    if (gap > NO_GAP) return {core.pointA + core.direction * a.radius, core.pointB - core.direction * b.radius, gap};

    // Goes from A's outline towards B's as far as A's radius reaches, but not beyond B's outline.
    // With the same circles 2 apart, the shared point lies 1 from either centre.
    const Vector2 shared = core.pointA + core.direction * std::min(a.radius, core.distance);
    return {shared, shared, 0.0f};
}

/// The outward normal of the side of `piece` that `point` is nearest to leaving by.
Vector2 WayOut(const ConvexPiece& piece, Vector2 point) {
    Vector2 centre(0.0f);
    for (const Vector2& corner : piece.Points()) centre += (corner - point) / static_cast<float>(piece.count);

    // Up is the answer for a piece without a usable side, such as a circle.
    Vector2 best(0.0f, 1.0f);
    float bestDepth = INFINITE;
    for (int i = 0; i < piece.count; ++i) {
        const Vector2 side = piece.points[(i + 1) % piece.count] - piece.points[i];
        if (glm::length(side) < NO_GAP) continue;
        const Vector2 start = piece.points[i] - point;
        Vector2 normal = glm::normalize(Vector2(side.y, -side.x));
        // The centre tells inside from outside, so the outline may run either way round. A segment
        // has its centre on its own line: nothing is flipped, and its two runs, there and back,
        // offer a normal for each side.
        if (glm::dot(normal, centre - start) > NO_GAP) normal = -normal;
        // In a box from -0.5 to 0.5, a point at (0.4, 0) is 0.1 from the right side and 0.9 from
        // the left, so it leaves to the right.
        if (const float depth = glm::dot(normal, start); depth < bestDepth) {
            bestDepth = depth;
            best = normal;
        }
    }
    return best;
}

Vector2 CentreOf(const ConvexPiece& piece) {
    const Extent2D extent = ExtentOf({&piece, 1});
    return (extent.min + extent.max) * 0.5f;
}

/// Advances by as much as the gap along the closest direction allows, which can never step past a convex shape.
std::optional<SweepHit> Sweep(const ConvexPiece& moving, Vector2 direction, float maxDistance,
                              const ConvexPiece& standing) {
    float travelled = 0.0f;
    std::optional<Vector2> approach;
    for (int step = 0; step < MAX_SWEEP_STEPS; ++step) {
        const CoreGap core = MeasureCores(moving, direction * travelled, standing);
        // Remembered while the outlines are clearly apart, since the direction fades to zero as
        // they touch.
        if (core.distance > 10.0f * NO_GAP) approach = core.direction;
        const float gap = core.distance - moving.radius - standing.radius;
        if (gap <= 10.0f * NO_GAP) {
            // The approach leads towards the standing shape, hence the minus. It is unset only
            // when the outlines were already touching or overlapping at the first step.
            const Vector2 normal = approach ? -*approach : WayOut(standing, CentreOf(moving));
            return SweepHit{core.pointA + core.direction * std::min(moving.radius, core.distance), normal, travelled};
        }
        const float closingRate = glm::dot(direction, core.direction);
        // A shape that moves sideways or away along the closest direction can't meet a convex one
        // later. A zero `direction` ends here too.
        if (closingRate <= 0.0f) break;
        // Only the part of the motion along the closest direction closes the gap: a gap of 2 at a
        // rate of 0.5 allows 4 units of travel.
        travelled += gap / closingRate;
        if (travelled > maxDistance) break;
    }
    return std::nullopt;
}

}  // namespace

ConvexPiece ConvexPiece::Of(std::initializer_list<Vector2> points, float radius) {
    ConvexPiece piece;
    // A ninth point makes at() throw instead of writing past the array.
    for (const Vector2& point : points) piece.points.at(piece.count++) = point;
    piece.radius = radius;
    return piece;
}

Extent2D ExtentOf(Pieces pieces) {
    // Starts inside out, so that the first point sets both corners.
    Extent2D extent{Vector2(INFINITE), Vector2(-INFINITE)};
    for (const ConvexPiece& piece : pieces) {
        for (const Vector2& point : piece.Points()) {
            extent.min = glm::min(extent.min, point - piece.radius);
            extent.max = glm::max(extent.max, point + piece.radius);
        }
    }
    return extent;
}

ColliderDistance2D DistanceBetween(Pieces a, Pieces b) {
    ColliderDistance2D closest{.distance = INFINITE};
    for (const ConvexPiece& pieceA : a) {
        for (const ConvexPiece& pieceB : b) {
            const ColliderDistance2D candidate = DistanceBetween(pieceA, pieceB);
            // No other pair can be closer than an overlap, so the search ends here.
            if (candidate.IsOverlapped()) return candidate;
            if (candidate.distance < closest.distance) closest = candidate;
        }
    }
    return closest;
}

std::optional<SweepHit> Sweep(Pieces moving, Vector2 direction, float maxDistance, Pieces standing) {
    std::optional<SweepHit> first;
    for (const ConvexPiece& mover : moving) {
        for (const ConvexPiece& obstacle : standing) {
            const std::optional<SweepHit> hit = Sweep(mover, direction, maxDistance, obstacle);
            if (hit && (!first || hit->distance < first->distance)) first = hit;
        }
    }
    return first;
}

}  // namespace Engine
