/*
 * Answers questions about a 2D shape by letting the subclass append its convex pieces in world
 * space, then handing them to the piece geometry or the physics world. Bounds, distances and casts
 * build the pieces anew from the present transform, while contacts are read from the table that
 * the world keeps. Enabling a collider adds it to that world, and disabling removes it.
 */
#include "engine/physics/colliders/Collider2D.h"

#include "engine/assets/Fields.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_CLASS(Collider2D, Component);

void Collider2D::Describe(Fields<Collider2D>& fields) {
    fields.Optional("offset", &Collider2D::m_Offset);
    fields.Optional("isTrigger", &Collider2D::m_IsTrigger);
}

Ref<Rigidbody2D> Collider2D::AttachedRigidbody() const {
    return PhysicsWorld::Get().BodyOf(*this);
}

Bounds Collider2D::GetBounds() const {
    const Vector3 position = GetTransform()->Position();
    // Asked for often, so the list keeps its memory from one call to the next.
    thread_local std::vector<ConvexPiece> pieces;
    pieces.clear();
    AppendPieces(GetTransform()->LocalToWorld(), pieces);
    // ExtentOf needs at least one piece, and an edge collider with fewer than two points appends
    // none.
    if (!IsActiveAndEnabled() || pieces.empty()) return {position, Vectors::Zero};

    const Extent2D extent = ExtentOf(pieces);
    return Bounds::MinMax(Vector3(extent.min, position.z), Vector3(extent.max, position.z));
}

ColliderDistance2D Collider2D::Distance(const Collider2D& other) const {
    return DistanceBetween(WorldPieces(), other.WorldPieces());
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    const ConvexPiece dot = ConvexPiece::Of({point});
    return DistanceBetween({&dot, 1}, WorldPieces()).IsOverlapped();
}

std::vector<Ref<Collider2D>> Collider2D::GetContacts(int maxCount) const {
    return PhysicsWorld::Get().Contacts().PartnersOf(*this, maxCount);
}

std::vector<RaycastHit2D> Collider2D::Cast(Vector2 direction, int maxCount, float distance) const {
    PhysicsWorld& world = PhysicsWorld::Get();
    const Ref<Rigidbody2D> body = AttachedRigidbody();
    return world.Cast(WorldPieces(), direction, distance, maxCount, [&](const PlacedCollider& other) {
        // Bodies are compared only if this collider has one. Otherwise two colliders without a
        // body would count as belonging together.
        const bool isOwn = other.collider == this || (body && other.body == body);
        return !isOwn && world.Filter().Allows(*this, *other.collider);
    });
}

// The offset is added in local space, so it turns and scales with the object. With a scale of 2, a
// translation of 5 and an offset of 1, a local x of 0.5 lands at 1.5 * 2 + 5 = 8.
Vector2 Collider2D::Place(const Matrix4& localToSpace, Vector2 point) const {
    point += m_Offset;
    return Vector2(localToSpace[0]) * point.x + Vector2(localToSpace[1]) * point.y + Vector2(localToSpace[3]);
}

void Collider2D::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider2D::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

std::vector<ConvexPiece> Collider2D::WorldPieces() const {
    std::vector<ConvexPiece> pieces;
    AppendPieces(GetTransform()->LocalToWorld(), pieces);
    return pieces;
}

}  // namespace Engine
