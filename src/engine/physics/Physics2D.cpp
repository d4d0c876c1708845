/*
 * Gives static access to the one PhysicsWorld. Settings, steps and ignored pairs are passed
 * straight on, while each query builds a convex shape and a layer filter and hands both to the
 * world's Cast. Overlaps are casts that travel nowhere, reduced to their colliders.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/world/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace {

// The mask is captured by value, because the returned selector outlives this call's parameter.
PhysicsWorld::Selector On(LayerMask layers) {
    return
        [layers](const PlacedCollider& placed) { return layers.Contains(placed.collider->GetGameObject()->Layer()); };
}

ConvexPiece Box(Vector2 a, Vector2 b) {
    // Walks round the rectangle from one corner: (0, 0) and (2, 1) give (0, 0), (2, 0), (2, 1),
    // (0, 1).
    return ConvexPiece::Of({a, {b.x, a.y}, b, {a.x, b.y}});
}

std::vector<Ref<Collider2D>> Overlap(const ConvexPiece& shape, LayerMask layers, int maxCount) {
    std::vector<Ref<Collider2D>> colliders;
    // A zero direction and distance turn the cast into an overlap test at the shape's own place.
    for (const RaycastHit2D& hit : PhysicsWorld::Get().Cast({&shape, 1}, Vector2(0.0f), 0.0f, maxCount, On(layers))) {
        colliders.push_back(hit.collider);
    }
    return colliders;
}

}  // namespace

bool Physics2D::AutoSimulation() {
    return PhysicsWorld::Get().AutoSimulation();
}

void Physics2D::SetAutoSimulation(bool isOn) {
    PhysicsWorld::Get().SetAutoSimulation(isOn);
}

bool Physics2D::AutoSyncTransforms() {
    return PhysicsWorld::Get().AutoSync();
}

void Physics2D::SetAutoSyncTransforms(bool isOn) {
    PhysicsWorld::Get().SetAutoSync(isOn);
}

void Physics2D::SyncTransforms() {
    PhysicsWorld::Get().Sync();
}

void Physics2D::Simulate(float seconds) {
    PhysicsWorld::Get().Step(seconds);
}

void Physics2D::IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
    PhysicsWorld::Get().Filter().SetIgnored(a, b, ignore);
}

std::vector<Ref<Collider2D>> Physics2D::OverlapPointAll(Vector2 point, LayerMask layers) {
    // With automatic syncing off, the query would otherwise see colliders where they were last
    // synchronised. The other queries here accept that; this one must not. The sync takes in the
    // whole world, not just the colliders near the point.
    if (!AutoSyncTransforms()) SyncTransforms();
    return Overlap(ConvexPiece::Of({point}), layers, NO_LIMIT);
}

std::vector<Ref<Collider2D>> Physics2D::OverlapCircleAll(Vector2 center, float radius, LayerMask layers, int maxCount) {
    // A single point with a radius is a circle.
    return Overlap(ConvexPiece::Of({center}, radius), layers, maxCount);
}

std::vector<Ref<Collider2D>> Physics2D::OverlapAreaAll(Vector2 corner, Vector2 oppositeCorner, LayerMask layers,
                                                       int maxCount) {
    return Overlap(Box(corner, oppositeCorner), layers, maxCount);
}

std::optional<RaycastHit2D> Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask layers) {
    // Casts come nearest first, so a limit of one is enough to get the closest hit.
    const std::vector<RaycastHit2D> hits = RaycastAll(origin, direction, distance, layers, 1);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask layers,
                                                int maxCount) {
    // A ray is a single point swept along the direction.
    const ConvexPiece tip = ConvexPiece::Of({origin});
    return PhysicsWorld::Get().Cast({&tip, 1}, direction, distance, maxCount, On(layers));
}

std::vector<RaycastHit2D> Physics2D::BoxCastAll(Vector2 center, Vector2 size, Vector2 direction, float distance,
                                                LayerMask layers, int maxCount) {
    // Size is the full extent, so half goes to each side: centre (1, 1) and size (2, 4) give
    // corners (0, -1) and (2, 3).
    const ConvexPiece box = Box(center - size * 0.5f, center + size * 0.5f);
    return PhysicsWorld::Get().Cast({&box, 1}, direction, distance, maxCount, On(layers));
}

}  // namespace Engine
