#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/physics/geometry/ConvexPiece.h"
#include "engine/scene/Component.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;  ///< 0 for a collider that the cast starts in.
};

/// A shape in the x-y plane that follows its transform's position, rotation and scale. It belongs to the nearest
/// Rigidbody2D on its object or above; without one it stands still.
///
/// Two colliders whose layers meet make a trigger contact when either is a trigger and either has a body, and a solid
/// contact when neither is a trigger and either has a dynamic body. Colliders of one body never meet.
class Collider2D : public Component {
public:
    static void Describe(Fields<Collider2D>& fields);

    /// In local space.
    Vector2 Offset() const { return m_Offset; }
    void SetOffset(Vector2 offset) { m_Offset = offset; }
    bool IsTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool isTrigger) { m_IsTrigger = isTrigger; }

    /// Empty without one.
    Ref<Rigidbody2D> AttachedRigidbody() const;

    /// In world space, as of this call. A point at the object's position while disabled or inactive.
    Bounds GetBounds() const;
    /// `pointA` is on this collider. Like OverlapPoint it goes by the present transforms, also while disabled.
    ColliderDistance2D Distance(const Collider2D& other) const;
    bool OverlapPoint(Vector2 point) const;

    /// The colliders that touched this one in the last step, triggers included, oldest first.
    std::vector<Ref<Collider2D>> GetContacts(int maxCount) const;
    /// What this shape would meet on its way, nearest first, among the colliders it can make contacts with.
    std::vector<RaycastHit2D> Cast(Vector2 direction, int maxCount, float distance = Mathf::Infinity) const;

    /// Appends the shape as it lies in the space that `localToSpace` leads to.
    virtual void AppendPieces(const Matrix4& localToSpace, std::vector<ConvexPiece>& pieces) const = 0;

protected:
    Collider2D() : Component(Passive{}) {}

    Vector2 Place(const Matrix4& localToSpace, Vector2 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    std::vector<ConvexPiece> WorldPieces() const;

    Vector2 m_Offset;
    bool m_IsTrigger = false;
};

}  // namespace Engine
