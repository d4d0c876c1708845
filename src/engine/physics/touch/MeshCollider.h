#pragma once

#include "engine/physics/touch/Collider.h"

namespace Engine {

class Mesh;

/// The triangles of a mesh, hit from either side.
class MeshCollider final : public Collider {
public:
    static void Describe(Fields<MeshCollider>& fields);

    Ref<Mesh> SharedMesh() const { return m_Mesh; }
    void SetSharedMesh(Ref<Mesh> mesh) { m_Mesh = mesh; }

    std::optional<float> Intersect(const Ray& ray) const override;

private:
    Bounds LocalBounds() const override;

    Ref<Mesh> m_Mesh;
};

}  // namespace Engine
