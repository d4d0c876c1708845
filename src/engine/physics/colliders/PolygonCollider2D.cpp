/*
 * Cuts an outline into triangles, one convex piece each, and keeps the cut for later calls.
 */
#include "engine/physics/colliders/PolygonCollider2D.h"

#include "engine/assets/Fields.h"
#include "engine/physics/geometry/Triangulation.h"

namespace Engine {

ENGINE_CLASS(PolygonCollider2D, Collider2D);

void PolygonCollider2D::Describe(Fields<PolygonCollider2D>& fields) {
    fields.Optional("points", &PolygonCollider2D::m_Points);
}

void PolygonCollider2D::AppendPieces(const Matrix4& localToSpace, std::vector<ConvexPiece>& pieces) const {
    // The triangles are kept in local space, so a moving object reuses them. Only a change of the
    // points makes a new cut.
    if (m_TriangulatedPoints != m_Points) {
        m_TriangulatedPoints = m_Points;
        m_Triangles = Triangulate(m_Points);
    }
    for (const auto& [a, b, c] : m_Triangles) {
        pieces.push_back(ConvexPiece::Of({Place(localToSpace, a), Place(localToSpace, b), Place(localToSpace, c)}));
    }
}

}  // namespace Engine
