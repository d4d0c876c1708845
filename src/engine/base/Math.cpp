#include "engine/base/Math.h"

#include <algorithm>
#include <bit>

namespace Engine {
namespace {

template <class T>
T DampedSpring(T current, T target, T& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);  // close to exp(-x)

    T offset = current - target;
    const float maxOffset = maxSpeed * smoothTime;
    if (const float length = glm::length(offset); length > maxOffset) offset *= maxOffset / length;

    const T push = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    const T result = current - offset + (offset + push) * decay;
    if (glm::dot(target - current, result - target) <= 0.0f) return result;
    velocity = T(0.0f);
    return target;
}

Vector3 AnyPerpendicular(Vector3 direction) {
    const Vector3 axis = Vectors::Normalized(Vectors::ProjectOnPlane(Vectors::Forward, direction));
    return axis != Vectors::Zero ? axis : Vectors::Up;
}

Vector3 TurnAxis(Vector3 from, Vector3 to) {
    const Vector3 axis = Vectors::Normalized(glm::cross(Vectors::Normalized(from), Vectors::Normalized(to)));
    return axis != Vectors::Zero ? axis : AnyPerpendicular(from);
}

}  // namespace

namespace Mathf {

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return to * t + from * (1.0f - t);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    return DampedSpring(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2.0f) - length);
}

float DeltaAngle(float current, float target) {
    const float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    return std::abs(delta) < maxDelta ? target : MoveTowards(current, current + delta, maxDelta);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
}

bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(0.000001f * std::max(std::abs(a), std::abs(b)), Epsilon * 8.0f);
}

int ToInt(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(Clamp(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int NextPowerOfTwo(int value) {
    return value > 0 ? static_cast<int>(std::bit_ceil(static_cast<unsigned>(value))) : 0;
}

}  // namespace Mathf

namespace Vectors {

float Angle(Vector2 from, Vector2 to) {
    return std::abs(SignedAngle(from, to));
}

float Angle(Vector3 from, Vector3 to) {
    if (from == Zero || to == Zero) return 0.0f;
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * Mathf::Rad2Deg;
}

float SignedAngle(Vector2 from, Vector2 to) {
    return SignedAngle(WithZ(from, 0.0f), WithZ(to, 0.0f), Forward);
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Mathf::Sign(glm::dot(axis, glm::cross(from, to)));
}

Vector2 Rotate(Vector2 vector, float degrees) {
    const float radians = degrees * Mathf::Deg2Rad;
    return vector * std::cos(radians) + Perpendicular(vector) * std::sin(radians);
}

Vector3 Project(Vector3 vector, Vector3 onto) {
    const float squared = SqrMagnitude(onto);
    return squared > 0.0f ? onto * (glm::dot(vector, onto) / squared) : Zero;
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    return vector - Project(vector, planeNormal);
}

Vector3 Slerp(Vector3 from, Vector3 to, float t) {
    t = Mathf::Clamp01(t);
    if (Normalized(from) == Zero || Normalized(to) == Zero) return Lerp(from, to, t);
    const Quaternion turn = Quaternions::AngleAxis(Angle(from, to) * t, TurnAxis(from, to));
    return turn * Normalized(from) * Mathf::Lerp(glm::length(from), glm::length(to), t);
}

Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthDelta) {
    if (Normalized(current) == Zero || Normalized(target) == Zero) return MoveTowards(current, target, maxLengthDelta);
    const float degrees = std::min(Angle(current, target), maxRadians * Mathf::Rad2Deg);
    const float length = Mathf::MoveTowards(glm::length(current), glm::length(target), maxLengthDelta);
    return Quaternions::AngleAxis(degrees, TurnAxis(current, target)) * Normalized(current) * length;
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    return DampedSpring(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    return DampedSpring(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace Vectors

namespace Quaternions {

Quaternion Euler(Vector3 degrees) {
    const Vector3 radians = degrees * Mathf::Deg2Rad;
    const Quaternion roll = glm::angleAxis(radians.z, Vectors::Forward);
    if (degrees.x == 0.0f && degrees.y == 0.0f) return roll;
    return glm::angleAxis(radians.y, Vectors::Up) * glm::angleAxis(radians.x, Vectors::Right) * roll;
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double cosPitch = std::hypot(m[0][1], m[1][1]);
    glm::dvec3 radians(std::atan2(-m[2][1], cosPitch), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
    // Looking straight up or down, the other two turns are about one axis.
    if (cosPitch < 1e-5) radians = {radians.x, std::atan2(-m[0][2], m[0][0]), 0.0};

    Vector3 degrees = glm::degrees(radians);
    for (int axis = 0; axis < 3; ++axis) {
        // Rounding noise just below zero must not read as a full turn.
        degrees[axis] = degrees[axis] < -0.0001f ? degrees[axis] + 360.0f : std::max(0.0f, degrees[axis]);
    }
    return degrees;
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    axis = Vectors::Normalized(axis);
    return axis != Vectors::Zero ? glm::angleAxis(degrees * Mathf::Deg2Rad, axis) : Identity;
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    return AngleAxis(Vectors::Angle(from, to), TurnAxis(from, to));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Vectors::Normalized(forward);
    const Vector3 right = Vectors::Normalized(glm::cross(up, forward));
    if (right == Vectors::Zero) return FromToRotation(Vectors::Forward, forward);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = glm::conjugate(a) * b;
    return 2.0f * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * Mathf::Rad2Deg;
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    t = Mathf::Clamp01(t);
    return glm::normalize(from * (1.0f - t) + to * (t * Mathf::Sign(glm::dot(from, to))));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, Mathf::Clamp01(t)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0.0f ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace Quaternions

Matrix4 Matrices::Trs(Vector3 translation, Quaternion rotation, Vector3 scale) {
    Matrix4 matrix = glm::mat4_cast(rotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vector4(translation, 1.0f);
    return matrix;
}

void Bounds::Encapsulate(Vector3 point) {
    *this = MinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = MinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool Bounds::Contains(Vector3 point) const {
    return Intersects(Bounds(point, Vectors::Zero));
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::lessThanEqual(other.Min(), Max()));
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return glm::clamp(point, Min(), Max());
}

bool Bounds::IntersectRay(const Ray& ray, float* distance) const {
    float enter = -Mathf::Infinity;
    float leave = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = Min()[axis] - ray.origin[axis];
        const float toMax = Max()[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        if (speed == 0.0f) {
            if (toMin > 0.0f || toMax < 0.0f) return false;
            continue;
        }
        enter = std::max(enter, std::min(toMin / speed, toMax / speed));
        leave = std::min(leave, std::max(toMin / speed, toMax / speed));
    }
    if (enter > leave || leave < 0.0f) return false;
    if (distance) *distance = enter;
    return true;
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Bounds result;
    result.center = Matrices::MultiplyPoint(matrix, center);
    for (int axis = 0; axis < 3; ++axis) result.extents += glm::abs(Vector3(matrix[axis]) * extents[axis]);
    return result;
}

}  // namespace Engine
