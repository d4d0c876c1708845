/*
 * Turns a line of points into one two-point piece for each pair of neighbours.
 */
#include "engine/physics/colliders/EdgeCollider2D.h"

#include "engine/assets/Fields.h"

namespace Engine {

ENGINE_CLASS(EdgeCollider2D, Collider2D);

void EdgeCollider2D::Describe(Fields<EdgeCollider2D>& fields) {
    fields.Optional("points", &EdgeCollider2D::m_Points);
    fields.Optional("edgeRadius", &EdgeCollider2D::m_EdgeRadius);
}

void EdgeCollider2D::AppendPieces(const Matrix4& localToSpace, std::vector<ConvexPiece>& pieces) const {
    // Three points give two segments, while an empty list or a lone point gives none. The last
    // point is not joined to the first.
    for (std::size_t i = 1; i < m_Points.size(); ++i) {
        pieces.push_back(ConvexPiece::Of({Place(localToSpace, m_Points[i - 1]), Place(localToSpace, m_Points[i])},
                                         std::max(m_EdgeRadius, 0.0f)));
    }
}

}  // namespace Engine
