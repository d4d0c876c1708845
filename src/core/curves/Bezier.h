#pragma once

/// Points on Bézier curves, for 2D and 3D vectors alike. `t` is not clamped.
namespace TavixStudios::Math::Bezier {

template <class Vector>
Vector Cubic(float t, Vector p0, Vector p1, Vector p2, Vector p3) {
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

template <class Vector>
Vector Quadratic(float t, Vector p0, Vector p1, Vector p2) {
    const float u = 1.0f - t;
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

}  // namespace TavixStudios::Math::Bezier
