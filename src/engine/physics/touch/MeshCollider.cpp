/*
 * Tests a ray against the triangles of a mesh, placed by the present transform, and keeps the
 * nearest crossing.
 */
#include "engine/physics/touch/MeshCollider.h"

#include "engine/assets/Fields.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_CLASS(MeshCollider, Collider);

void MeshCollider::Describe(Fields<MeshCollider>& fields) {
    fields.Optional("mesh", &MeshCollider::m_Mesh);
}

std::optional<float> MeshCollider::Intersect(const Ray& ray) const {
    if (!m_Mesh || !m_Mesh->IsDrawable()) return std::nullopt;

    const std::span<const std::uint16_t> indices = m_Mesh->Triangles();
    const auto corner = [&](std::size_t i) {
        // Taking the vertices to the ray needs no inverse, so a mesh scaled flat can still be hit.
        return GetTransform()->TransformPoint(m_Mesh->Vertices()[indices[i]].position);
    };
    std::optional<float> nearest;
    // Written as a sum because `size() - 2` would wrap around for an empty list. Indices left over
    // after the last full triangle are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::optional<float> distance = IntersectTriangle(ray, corner(i), corner(i + 1), corner(i + 2));
        if (distance && (!nearest || *distance < *nearest)) nearest = distance;
    }
    return nearest;
}

Bounds MeshCollider::LocalBounds() const {
    return m_Mesh ? m_Mesh->GetBounds() : Bounds();
}

}  // namespace Engine
