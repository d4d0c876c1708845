#pragma once

#include "engine/physics/colliders/Collider2D.h"

namespace Engine {

/// A circle around the offset. It stays round, following the larger of the x and y scales.
class CircleCollider2D final : public Collider2D {
public:
    static void Describe(Fields<CircleCollider2D>& fields);

    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { m_Radius = radius; }

    void AppendPieces(const Matrix4& localToSpace, std::vector<ConvexPiece>& pieces) const override;

private:
    float m_Radius = 0.5f;
};

}  // namespace Engine
