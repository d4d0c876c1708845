/*
 * Turns a circle into a convex piece with a single point, the placed offset.
 */
#include "engine/physics/colliders/CircleCollider2D.h"

#include "engine/assets/Fields.h"

namespace Engine {

ENGINE_CLASS(CircleCollider2D, Collider2D);

void CircleCollider2D::Describe(Fields<CircleCollider2D>& fields) {
    fields.Optional("radius", &CircleCollider2D::m_Radius);
}

void CircleCollider2D::AppendPieces(const Matrix4& localToSpace, std::vector<ConvexPiece>& pieces) const {
    // These columns hold the x and y scales: with 2 and 3, a radius of 0.5 becomes 1.5.
    const float scale = std::max(glm::length(Vector2(localToSpace[0])), glm::length(Vector2(localToSpace[1])));
    pieces.push_back(ConvexPiece::Of({Place(localToSpace, Vector2(0.0f))}, std::abs(m_Radius) * scale));
}

}  // namespace Engine
