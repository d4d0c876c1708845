#pragma once

#include "engine/physics/touch/Collider.h"

namespace Engine {

/// A box in local space. It may be flat, by its size or by its scale.
class BoxCollider final : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vector3 Center() const { return m_Center; }
    void SetCenter(Vector3 center) { m_Center = center; }
    Vector3 Size() const { return m_Size; }
    void SetSize(Vector3 size) { m_Size = size; }

    std::optional<float> Intersect(const Ray& ray) const override;

private:
    Bounds LocalBounds() const override { return {m_Center, glm::abs(m_Size)}; }

    Vector3 m_Center;
    Vector3 m_Size = Vectors::One;
};

}  // namespace Engine
