/*
 * Finds where a ray enters a box that its transform may turn, scale or flatten. The box is spanned
 * by one corner and three edge vectors in world space, and of each pair of opposite faces only the
 * one facing the ray is tested, as two triangles.
 */
#include "engine/physics/touch/BoxCollider.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_CLASS(BoxCollider, Collider);

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Optional("center", &BoxCollider::m_Center);
    fields.Optional("size", &BoxCollider::m_Size);
}

// Face by face in world space, since a transform that is scaled flat has no inverse to take the ray to the box.
std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const Transform& transform = *GetTransform();
    const Vector3 corner = transform.TransformPoint(m_Center - m_Size * 0.5f);
    const std::array<Vector3, 3> edges{transform.TransformVector(Vectors::Right * m_Size.x),
                                       transform.TransformVector(Vectors::Up * m_Size.y),
                                       transform.TransformVector(Vectors::Forward * m_Size.z)};

    std::optional<float> nearest;
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3 u = edges[(axis + 1) % 3];
        const Vector3 v = edges[(axis + 2) % 3];
        // The cross product appears twice, so its sign cancels and mirrored boxes work as well.
        // With an edge along +x and a ray towards +x the product is positive, and the ray enters
        // by the face at `corner`. From inside, the entry faces lie behind the ray, which
        // therefore finds nothing.
        const bool entersAtCorner =
            glm::dot(glm::cross(u, v), edges[axis]) * glm::dot(glm::cross(u, v), ray.direction) > 0.0f;
        const Vector3 face = entersAtCorner ? corner : corner + edges[axis];
        for (const Vector3& third : {face, face + u + v}) {
            const std::optional<float> distance = IntersectTriangle(ray, third, face + u, face + v);
            if (distance && (!nearest || *distance < *nearest)) nearest = distance;
        }
    }
    return nearest;
}

}  // namespace Engine
