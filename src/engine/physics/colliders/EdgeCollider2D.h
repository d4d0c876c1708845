#pragma once

#include "engine/physics/colliders/Collider2D.h"

namespace Engine {

/// An open line through its points, solid from both sides.
class EdgeCollider2D final : public Collider2D {
public:
    static void Describe(Fields<EdgeCollider2D>& fields);

    const std::vector<Vector2>& Points() const { return m_Points; }
    void SetPoints(std::vector<Vector2> points) { m_Points = std::move(points); }
    /// Half the thickness of the line, in world units.
    float EdgeRadius() const { return m_EdgeRadius; }
    void SetEdgeRadius(float radius) { m_EdgeRadius = radius; }

    void AppendPieces(const Matrix4& localToSpace, std::vector<ConvexPiece>& pieces) const override;

private:
    std::vector<Vector2> m_Points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    float m_EdgeRadius = 0.0f;
};

}  // namespace Engine
