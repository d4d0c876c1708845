#pragma once

#include <cmath>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

// All start as zero or as the identity. Their == is exact; Vectors::Approximately allows for rounding.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// Single-precision helpers. Angles are in degrees, except for the trigonometric functions of <cmath>.
namespace Mathf {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
/// The smallest float above zero.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

/// Unlike std::clamp it accepts min > max: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (value < min) return min;
    return value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
/// +1 for zero.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Clamped; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from != to ? Clamp01((value - from) / (to - from)) : 0.0f;
}
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
/// A critically damped spring that never overshoots. `velocity` is its state between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

/// Wraps into [0, length].
float Repeat(float value, float length);
float PingPong(float value, float length);

/// The shortest turn from one angle to the other, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

/// Equal to within a millionth of the larger magnitude.
bool Approximately(float a, float b);

/// Halves go to the even neighbour; std::round takes them away from zero.
inline float Round(float value) {
    return std::nearbyint(value);
}
/// Truncates. Unlike a cast it is defined everywhere: it saturates, and gives 0 for NaN.
int ToInt(double value);
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}
inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

constexpr bool IsPowerOfTwo(int value) {
    return value > 0 && (value & (value - 1)) == 0;
}
int NextPowerOfTwo(int value);

}  // namespace Mathf

/// What glm lacks, or defines otherwise. For the rest use glm::length, distance, dot, cross, min, max and abs.
namespace Vectors {

inline constexpr Vector3 Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Down{0.0f, -1.0f, 0.0f};
/// Into the screen.
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Back{0.0f, 0.0f, -1.0f};

/// Lengths up to this count as zero.
inline constexpr float kEpsilon = 0.00001f;

template <int N>
using Vector = glm::vec<N, float>;

constexpr Vector2 XY(Vector3 vector) {
    return {vector.x, vector.y};
}
constexpr Vector3 WithX(Vector3 vector, float x) {
    return {x, vector.y, vector.z};
}
constexpr Vector3 WithY(Vector3 vector, float y) {
    return {vector.x, y, vector.z};
}
constexpr Vector3 WithZ(Vector3 vector, float z) {
    return {vector.x, vector.y, z};
}
constexpr Vector3 WithZ(Vector2 vector, float z) {
    return {vector.x, vector.y, z};
}

template <int N>
float SqrMagnitude(Vector<N> vector) {
    return glm::dot(vector, vector);
}

/// Zero for a vector too short to have a direction, where glm::normalize gives NaN.
template <int N>
Vector<N> Normalized(Vector<N> vector) {
    const float length = glm::length(vector);
    return length > kEpsilon ? vector / length : Vector<N>(0.0f);
}

template <int N>
bool Approximately(Vector<N> a, Vector<N> b) {
    return SqrMagnitude(a - b) < kEpsilon * kEpsilon;
}

template <int N>
Vector<N> LerpUnclamped(Vector<N> from, Vector<N> to, float t) {
    return from + (to - from) * t;
}

template <int N>
Vector<N> Lerp(Vector<N> from, Vector<N> to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

template <int N>
Vector<N> MoveTowards(Vector<N> current, Vector<N> target, float maxDistance) {
    const float distance = glm::distance(current, target);
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + (target - current) / distance * maxDistance;
}

template <int N>
Vector<N> ClampMagnitude(Vector<N> vector, float maxLength) {
    return SqrMagnitude(vector) > maxLength * maxLength ? Normalized(vector) * maxLength : vector;
}

/// From 0 to 180; 0 when either vector is zero.
float Angle(Vector2 from, Vector2 to);
float Angle(Vector3 from, Vector3 to);
/// Positive anticlockwise.
float SignedAngle(Vector2 from, Vector2 to);
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
/// Turned anticlockwise.
Vector2 Rotate(Vector2 vector, float degrees);
/// A quarter turn anticlockwise.
constexpr Vector2 Perpendicular(Vector2 vector) {
    return {-vector.y, vector.x};
}

Vector3 Project(Vector3 vector, Vector3 onto);
Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal);
/// Blends direction and length apart; t is clamped.
Vector3 Slerp(Vector3 from, Vector3 to, float t);
Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthDelta);
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);

}  // namespace Vectors

/// Rotations, in degrees. Euler angles turn about z, then x, then y; a positive z turns anticlockwise on screen.
namespace Quaternions {

inline constexpr Quaternion Identity{1.0f, 0.0f, 0.0f, 0.0f};

Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}
/// Each angle in [0, 360).
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// The shortest turn. Opposite directions in the screen's plane are joined by a turn about z.
Quaternion FromToRotation(Vector3 from, Vector3 to);
/// Turns +z to `forward`, and +y as near to `up` as that allows.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vectors::Up);
float Angle(Quaternion a, Quaternion b);
/// Both take the shorter way and clamp t.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

}  // namespace Quaternions

namespace Matrices {

/// Scales, then rotates, then translates.
Matrix4 Trs(Vector3 translation, Quaternion rotation, Vector3 scale);
inline Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point) {
    return matrix * Vector4(point, 1.0f);
}
inline Vector3 MultiplyVector(const Matrix4& matrix, Vector3 vector) {
    return matrix * Vector4(vector, 0.0f);
}

}  // namespace Matrices

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {XMax(), YMax()}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() * 0.5f; }

    // These move one edge and leave the other three.
    void SetXMin(float value) { *this = MinMax(value, y, XMax(), YMax()); }
    void SetYMin(float value) { *this = MinMax(x, value, XMax(), YMax()); }
    void SetXMax(float value) { width = value - x; }
    void SetYMax(float value) { height = value - y; }
    void SetCenter(Vector2 center) { *this = {center.x - width * 0.5f, center.y - height * 0.5f, width, height}; }

    /// The lower edges are inside, the upper ones are not.
    bool Contains(Vector2 point) const { return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax(); }
    /// Touching is not overlapping.
    bool Overlaps(const Rect& other) const {
        return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
    }

    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = Vectors::Forward;  // of unit length

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box. Its faces count as inside.
struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size

    Bounds() = default;
    Bounds(Vector3 middle, Vector3 size) : center(middle), extents(size * 0.5f) {}
    static Bounds MinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    void SetSize(Vector3 size) { extents = size * 0.5f; }

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// Adds to the size, half on each side.
    void Expand(float amount) { extents += amount * 0.5f; }
    void Expand(Vector3 amount) { extents += amount * 0.5f; }

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const;
    /// `distance` receives where the ray enters, which is negative when it starts inside.
    bool IntersectRay(const Ray& ray, float* distance = nullptr) const;
    /// The smallest box around this one once it is transformed.
    Bounds Transformed(const Matrix4& matrix) const;

    bool operator==(const Bounds&) const = default;
};

}  // namespace Engine
