#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/base/Math.h"

namespace Engine {

/// A convex outline grown by a radius: one point makes a circle, two a segment, more a polygon. Every 2D collider is
/// a list of these, so that one distance routine answers every question about any two of them.
struct ConvexPiece {
    static constexpr int MAX_POINTS = 8;

    std::array<Vector2, MAX_POINTS> points{};
    int count = 0;
    float radius = 0.0f;

    static ConvexPiece Of(std::initializer_list<Vector2> points, float radius = 0.0f);

    std::span<const Vector2> Points() const { return {points.data(), static_cast<std::size_t>(count)}; }
    bool operator==(const ConvexPiece&) const = default;
};

using Pieces = std::span<const ConvexPiece>;

/// An axis-aligned box by its corners.
struct Extent2D {
    Vector2 min;
    Vector2 max;
};

/// Where two shapes come closest.
struct ColliderDistance2D {
    Vector2 pointA;  ///< On the first shape. Shapes that overlap share one point that lies in both.
    Vector2 pointB;
    float distance = 0.0f;  ///< 0 when they overlap.

    bool IsOverlapped() const { return distance <= 0.0f; }
};

/// Where a moving shape first meets a standing one.
struct SweepHit {
    Vector2 point;
    Vector2 normal;  ///< Away from the standing shape.
    float distance = 0.0f;
};

/// `pieces` must not be empty.
Extent2D ExtentOf(Pieces pieces);
/// Infinitely far when either list is empty.
ColliderDistance2D DistanceBetween(Pieces a, Pieces b);
/// Slides `moving` along the unit (or zero) vector `direction`. Shapes that overlap from the start meet at distance 0.
std::optional<SweepHit> Sweep(Pieces moving, Vector2 direction, float maxDistance, Pieces standing);

}  // namespace Engine
