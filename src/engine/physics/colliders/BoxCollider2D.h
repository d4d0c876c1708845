#pragma once

#include "engine/physics/colliders/Collider2D.h"

namespace Engine {

/// A rectangle centred on the offset.
class BoxCollider2D final : public Collider2D {
public:
    static void Describe(Fields<BoxCollider2D>& fields);

    Vector2 Size() const { return m_Size; }
    void SetSize(Vector2 size) { m_Size = size; }
    /// Grows the box on every side, rounding its corners. In world units: scale does not change it.
    float EdgeRadius() const { return m_EdgeRadius; }
    void SetEdgeRadius(float radius) { m_EdgeRadius = radius; }

    void AppendPieces(const Matrix4& localToSpace, std::vector<ConvexPiece>& pieces) const override;

private:
    Vector2 m_Size{1.0f, 1.0f};
    float m_EdgeRadius = 0.0f;
};

}  // namespace Engine
