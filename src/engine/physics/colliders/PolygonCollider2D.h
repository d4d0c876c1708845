#pragma once

#include "engine/physics/colliders/Collider2D.h"

namespace Engine {

/// A filled outline, which may be concave but must not cross itself.
class PolygonCollider2D final : public Collider2D {
public:
    static void Describe(Fields<PolygonCollider2D>& fields);

    const std::vector<Vector2>& Points() const { return m_Points; }
    void SetPoints(std::vector<Vector2> points) { m_Points = std::move(points); }

    void AppendPieces(const Matrix4& localToSpace, std::vector<ConvexPiece>& pieces) const override;

private:
    std::vector<Vector2> m_Points;
    mutable std::vector<Vector2> m_TriangulatedPoints;
    mutable std::vector<std::array<Vector2, 3>> m_Triangles;
};

}  // namespace Engine
