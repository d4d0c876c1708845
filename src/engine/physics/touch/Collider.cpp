/*
 * Registers a 3D shape with Physics while it is enabled, gives its world bounds, and holds the ray
 * test for a single triangle.
 */
#include "engine/physics/touch/Collider.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_CLASS(Collider, Component);

Bounds Collider::GetBounds() const {
    if (!IsActiveAndEnabled()) return {GetTransform()->Position(), Vectors::Zero};
    return LocalBounds().Transformed(GetTransform()->LocalToWorld());
}

void Collider::OnEnable() {
    Physics::Add(*this);
}

void Collider::OnDisable() {
    Physics::Remove(*this);
}

std::optional<float> IntersectTriangle(const Ray& ray, Vector3 a, Vector3 b, Vector3 c) {
    // Without some slack a ray could slip between two triangles that share a side.
    constexpr float SLACK = 1e-5f;

    const Vector3 across = glm::cross(ray.direction, c - a);
    const float determinant = glm::dot(b - a, across);
    // Zero when the ray runs parallel to the triangle or the triangle has no area.
    if (determinant == 0.0f) return std::nullopt;

    const Vector3 along = glm::cross(ray.origin - a, b - a);
    const float u = glm::dot(ray.origin - a, across) / determinant;
    const float v = glm::dot(ray.direction, along) / determinant;
    const float distance = glm::dot(c - a, along) / determinant;
    // `u` and `v` are the shares of the sides a-b and a-c at the crossing, which is inside when
    // neither is negative and their sum is at most 1. A negative distance lies behind the origin.
    if (u >= -SLACK && v >= -SLACK && u + v <= 1.0f + SLACK && distance >= 0.0f) return distance;
    return std::nullopt;
}

}  // namespace Engine
