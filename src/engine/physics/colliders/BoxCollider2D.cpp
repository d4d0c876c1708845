/*
 * Turns a sized rectangle, with rounded corners if asked, into one convex piece of four points.
 */
#include "engine/physics/colliders/BoxCollider2D.h"

#include "engine/assets/Fields.h"

namespace Engine {

ENGINE_CLASS(BoxCollider2D, Collider2D);

void BoxCollider2D::Describe(Fields<BoxCollider2D>& fields) {
    fields.Optional("size", &BoxCollider2D::m_Size);
    fields.Optional("edgeRadius", &BoxCollider2D::m_EdgeRadius);
}

void BoxCollider2D::AppendPieces(const Matrix4& localToSpace, std::vector<ConvexPiece>& pieces) const {
    const Vector2 half = m_Size * 0.5f;
    // The corners go round in order, because the sides of a piece run between neighbouring points.
    // A negative edge radius counts as 0.
    pieces.push_back(ConvexPiece::Of({Place(localToSpace, -half), Place(localToSpace, {half.x, -half.y}),
                                      Place(localToSpace, half), Place(localToSpace, {-half.x, half.y})},
                                     std::max(m_EdgeRadius, 0.0f)));
}

}  // namespace Engine
