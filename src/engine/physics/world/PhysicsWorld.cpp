/*
 * Keeps the pieces of the enabled colliders in world space, with a box for each collider in a
 * Box2D tree, and runs the fixed step over them. A step places the colliders, lets the solid world
 * move the bodies and enter its contacts, places the colliders again where they ended up, adds
 * trigger contacts found through the tree, and only then tells the listeners. Casts go through the
 * same tree and pieces, and place everything first when auto sync is on.
 */
#include "engine/physics/world/PhysicsWorld.h"

#include <box2d/b2_dynamic_tree.h>

#include "engine/base/AppState.h"
#include "engine/base/Exceptions.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

// A trigger contact ends at a wider gap than it begins at, so that the rounding of a world shift cannot end it.
constexpr float ENTER_GAP = 0.001f;
// A pair 0.005 apart starts no contact, yet keeps one that the previous step had.
constexpr float EXIT_GAP = 0.01f;
/// Stands in for a cast without end.
constexpr float FARTHEST = 100000.0f;
/// A shorter step is what rounding leaves of a frame. It is lengthened, since speeds are found by dividing by it.
constexpr float SHORTEST_STEP = 1e-7f;

// Widened by the larger of the two gaps, so that a pair still within EXIT_GAP is found by its
// boxes.
b2AABB BoxAround(Extent2D extent) {
    return {{extent.min.x - EXIT_GAP, extent.min.y - EXIT_GAP}, {extent.max.x + EXIT_GAP, extent.max.y + EXIT_GAP}};
}

// One sum is enough: a NaN or an infinity stays in it, and opposite infinities add up to NaN.
bool IsFinite(const ConvexPiece& piece) {
    float sum = piece.radius;
    for (const Vector2& point : piece.Points()) sum += point.x + point.y;
    return std::isfinite(sum);
}

struct Gatherer {
    const b2DynamicTree& tree;
    std::vector<const PlacedCollider*>& found;

    // Returning true keeps the query going; false would end it at the first box.
    bool QueryCallback(int proxy) {
        found.push_back(static_cast<const PlacedCollider*>(tree.GetUserData(proxy)));
        return true;
    }
};

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    return AppState<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld() : m_BroadPhase(std::make_unique<b2DynamicTree>()) {
    FrameLoop::At(FramePhase::Physics).Add(this, &PhysicsWorld::OnFixedStep);
}

// Defined here because the unique_ptr needs the whole type of the tree to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider2D& collider) {
    m_Colliders.push_back(
        std::make_unique<PlacedCollider>(PlacedCollider{.collider = &collider, .serial = ++m_LastSerial}));
    Sync(*m_Colliders.back());
}

// The proxy and the fixtures hold the address of the entry, so they go before it is erased.
// Contacts are retired by serial, which does not need the entry. An unknown collider is ignored.
void PhysicsWorld::Remove(const Collider2D& collider) {
    const auto entry = std::ranges::find(m_Colliders, &collider, [](const auto& each) { return each->collider.Get(); });
    if (entry == m_Colliders.end()) return;

    const PlacedCollider& placed = **entry;
    if (placed.proxy >= 0) m_BroadPhase->DestroyProxy(placed.proxy);
    m_Solids.Remove(placed);
    m_Contacts.Retire(placed.serial);
    m_Filter.ForgetIgnored(collider);
    m_Colliders.erase(entry);
}

void PhysicsWorld::Add(Rigidbody2D& body) {
    m_Bodies[body.GetTransform().Get()] = &body;
    m_Solids.Add(body);
}

void PhysicsWorld::Remove(const Rigidbody2D& body) {
    m_Bodies.erase(body.GetTransform().Get());
    m_Solids.Remove(body);
}

// Climbs from the collider's own transform to the root, so the nearest body wins. Null if there is
// none on the way.
Ref<Rigidbody2D> PhysicsWorld::BodyOf(const Collider2D& collider) const {
    for (Ref<Transform> transform = collider.GetTransform(); transform; transform = transform->Parent()) {
        if (const auto entry = m_Bodies.find(transform.Get()); entry != m_Bodies.end()) return entry->second;
    }
    return nullptr;
}

void PhysicsWorld::Sync() {
    for (const auto& placed : m_Colliders) Sync(*placed);
}

// The body is looked up even when the pieces are unchanged, since a new parent can change it
// without moving the shape.
void PhysicsWorld::Sync(PlacedCollider& placed) {
    const Collider2D& collider = *placed.collider;
    placed.body = BodyOf(collider);

    m_ScratchPieces.clear();
    collider.AppendPieces(collider.GetTransform()->LocalToWorld(), m_ScratchPieces);
    if (m_ScratchPieces == placed.pieces) return;
    // Pieces with a coordinate that is not finite count as no shape at all, which keeps them out
    // of the tree.
    if (!std::ranges::all_of(m_ScratchPieces, IsFinite)) m_ScratchPieces.clear();
    placed.pieces = m_ScratchPieces;

    if (placed.pieces.empty()) {
        // The proxy becomes -1 in the same breath, so neither Remove nor a later Sync destroys it
        // twice.
        if (placed.proxy >= 0) m_BroadPhase->DestroyProxy(std::exchange(placed.proxy, -1));
    } else if (placed.proxy < 0) {
        placed.proxy = m_BroadPhase->CreateProxy(BoxAround(ExtentOf(placed.pieces)), &placed);
    } else {
        m_BroadPhase->MoveProxy(placed.proxy, BoxAround(ExtentOf(placed.pieces)), b2Vec2(0.0f, 0.0f));
    }
}

// Goes on without bodies while contacts are left, so that their exits are still told.
void PhysicsWorld::OnFixedStep() {
    // Without a body nothing moves and nothing meets, which is how the menus are.
    if (m_AutoSimulation && !(m_Bodies.empty() && m_Contacts.IsEmpty())) Step(Time::FixedDeltaTime());
}

void PhysicsWorld::Step(float seconds) {
    // A nested step would replace the contacts that are just being reported.
    if (m_IsReporting) throw InvalidOperation("Physics cannot be stepped from a contact's handler.");
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0.0f)) return;

    Sync();
    for (const auto& placed : m_Colliders) m_Solids.Update(*placed);
    // Has to come before the solid step, which already enters contacts in the present table.
    m_Contacts.BeginStep();
    m_Solids.Step(std::max(seconds, SHORTEST_STEP), m_Contacts);
    // The step has moved transforms, and triggers are to be found where things are now.
    Sync();
    FindTriggerContacts();

    m_IsReporting = true;
    m_Contacts.Report();
    m_IsReporting = false;
}

void PhysicsWorld::FindTriggerContacts() {
    for (const auto& mover : m_Colliders) {
        if (!mover->body || mover->pieces.empty()) continue;
        for (const PlacedCollider* other : Near(ExtentOf(mover->pieces))) {
            // When both have bodies, the older one finds the pair: 3 takes 7, and 7 skips 3. A
            // collider without a body never searches, so its partner must take the pair whatever
            // the serials.
            const bool isFoundFromOtherSide = other->body && other->serial < mover->serial;
            // Equal bodies also rule out the mover itself, which its own query returns.
            if (isFoundFromOtherSide || other->body == mover->body) continue;
            if (!mover->collider->IsTrigger() && !other->collider->IsTrigger()) continue;
            if (!m_Filter.Allows(*mover->collider, *other->collider)) continue;

            const float reach = m_Contacts.TouchedBefore(*mover, *other) ? EXIT_GAP : ENTER_GAP;
            if (DistanceBetween(mover->pieces, other->pieces).distance <= reach) m_Contacts.AddTrigger(*mover, *other);
        }
    }
}

// Finds by boxes only, which are larger than the shapes, so callers still have to measure the
// pieces.
std::vector<const PlacedCollider*>& PhysicsWorld::Near(Extent2D extent) {
    m_Near.clear();
    Gatherer gatherer{*m_BroadPhase, m_Near};
    m_BroadPhase->Query(&gatherer, BoxAround(extent));
    return m_Near;
}

std::vector<RaycastHit2D> PhysicsWorld::Cast(Pieces shape, Vector2 direction, float distance, int maxCount,
                                             const Selector& isWanted) {
    if (shape.empty() || !std::ranges::all_of(shape, IsFinite)) return {};
    if (m_AutoSync) Sync();
    direction = Vectors::Normalized(direction);
    // Also keeps an infinite distance out of the product below, where zero times infinity would
    // give NaN.
    distance = std::min(distance, FARTHEST);

    const Extent2D start = ExtentOf(shape);
    const Vector2 travel = direction * distance;
    // The box spans start and end: from 0..1 with a travel of -3 it covers -3..1.
    auto& candidates = Near({glm::min(start.min, start.min + travel), glm::max(start.max, start.max + travel)});
    // The tree's order depends on how it was built. Sorted by serial first, hits at equal distance
    // stay in the order of enabling after the stable sort.
    std::ranges::sort(candidates, {}, &PlacedCollider::serial);

    std::vector<RaycastHit2D> hits;
    for (const PlacedCollider* placed : candidates) {
        if (!isWanted(*placed)) continue;
        if (const std::optional<SweepHit> hit = Sweep(shape, direction, distance, placed->pieces)) {
            hits.push_back({placed->collider, hit->point, hit->normal, hit->distance});
        }
    }
    std::ranges::stable_sort(hits, {}, &RaycastHit2D::distance);
    // A negative count gives an empty list.
    if (std::ssize(hits) > maxCount) hits.resize(static_cast<std::size_t>(std::max(maxCount, 0)));
    return hits;
}

}  // namespace Engine
