/*
 * Mirrors the scene in a Box2D world, lets that world resolve the solid collisions, and writes the
 * outcome back. Each body has a twin there, and the fixtures of a solid collider hang on its
 * body's twin or on a static body of their own. Update has to run for the colliders before Step,
 * which takes the fixtures as they are. Step then sets up the twins, solves, reads them back,
 * moves the transforms and hands over the touching contacts.
 */
#include "engine/physics/world/SolidWorld.h"

#include <box2d/box2d.h>

#include "engine/physics/world/ContactFilter.h"
#include "engine/physics/world/ContactTable.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
// Box2D takes a mass of zero or less as 1, so a body with no mass gets this small one instead.
constexpr float MIN_MASS = 0.0001f;
/// Box2D aborts on shapes much smaller than this.
constexpr float MIN_FEATURE = 0.02f;
/// Changes of shape below this are the rounding of far-off coordinates.
constexpr float SAME_SHAPE_TOLERANCE = 0.002f;

b2Vec2 ToBox2D(Vector2 vector) {
    return {vector.x, vector.y};
}

Vector2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

// The address was stored by CreateFixture, so a fixture must not outlive its PlacedCollider.
const PlacedCollider& OwnerOf(b2Fixture* fixture) {
    return *reinterpret_cast<const PlacedCollider*>(fixture->GetUserData().pointer);
}

// A twin already in place is left alone, since SetTransform updates every fixture on it in Box2D's
// broad phase.
void PlaceAt(b2Body& body, Vector2 position) {
    if (FromBox2D(body.GetPosition()) != position) body.SetTransform(ToBox2D(position), 0.0f);
}

// A different number of points also makes the shapes differ.
bool IsSameShape(const ConvexPiece& a, const ConvexPiece& b) {
    return std::abs(a.radius - b.radius) < SAME_SHAPE_TOLERANCE &&
           std::ranges::equal(a.Points(), b.Points(),
                              [](Vector2 p, Vector2 q) { return glm::distance(p, q) < SAME_SHAPE_TOLERANCE; });
}

// Measures how far the corner after each side lies from the line through that side. With corners
// (0,0), (1,0), (1,0.01), (0,0.01) the first side gives 0.01, below MIN_FEATURE, so the piece is a
// sliver.
bool IsSliver(const ConvexPiece& polygon) {
    for (int i = 0; i < polygon.count; ++i) {
        const Vector2 corner = polygon.points[i];
        const Vector2 side = Vectors::Normalized(polygon.points[(i + 1) % polygon.count] - corner);
        const Vector2 toNext = polygon.points[(i + 2) % polygon.count] - corner;
        if (std::abs(glm::dot(Vectors::Perpendicular(side), toNext)) < MIN_FEATURE) return true;
    }
    return false;
}

/// Null for a piece too small to stand in anything's way.
b2Fixture* CreateFixture(b2Body& host, const ConvexPiece& piece, const PlacedCollider& owner) {
    // These can be locals, since Box2D clones the shape when it makes the fixture.
    b2CircleShape circle;
    b2EdgeShape edge;
    b2PolygonShape polygon;
    b2FixtureDef definition;
    // The density stays at its default of zero, so a new fixture does not alter the mass of its
    // host.
    definition.friction = 0.0f;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&owner);

    // The number of points picks the shape: one is a circle, two are a segment, more are a
    // polygon.
    if (piece.count == 1) {
        if (piece.radius < MIN_FEATURE) return nullptr;
        circle.m_p = ToBox2D(piece.points[0]);
        circle.m_radius = piece.radius;
        definition.shape = &circle;
    } else if (piece.count == 2) {
        if (glm::distance(piece.points[0], piece.points[1]) < MIN_FEATURE) return nullptr;
        edge.SetTwoSided(ToBox2D(piece.points[0]), ToBox2D(piece.points[1]));
        // Added to the thin skin Box2D already gives an edge, which makes a capsule of it.
        edge.m_radius += piece.radius;
        definition.shape = &edge;
    } else {
        if (IsSliver(piece)) return nullptr;
        std::array<b2Vec2, ConvexPiece::MAX_POINTS> corners;
        std::ranges::transform(piece.Points(), corners.begin(), ToBox2D);
        polygon.Set(corners.data(), piece.count);
        polygon.m_radius += piece.radius;
        definition.shape = &polygon;
    }
    return host.CreateFixture(&definition);
}

// A root has depth 0, its child 1.
int DepthOf(const Transform& transform) {
    int depth = 0;
    for (Ref<Transform> above = transform.Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

}  // namespace

/// Asks the filter in every step, so that a change of layer or an ignored pair counts at once.
class SolidWorld::Referee final : public b2ContactListener {
public:
    explicit Referee(ContactFilter& filter) : m_Filter(filter) {}

    // Box2D enables a contact anew at each update, so the answer holds for one step only. Collect
    // later passes over the contacts disabled here.
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        contact->SetEnabled(
            m_Filter.Allows(*OwnerOf(contact->GetFixtureA()).collider, *OwnerOf(contact->GetFixtureB()).collider));
    }

private:
    ContactFilter& m_Filter;
};

SolidWorld::SolidWorld(ContactFilter& filter)
    : m_Referee(std::make_unique<Referee>(filter)), m_World(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
    m_World->SetContactListener(m_Referee.get());
    // Box2D does not update a contact while both its bodies sleep, and the referee would not be
    // asked about it.
    m_World->SetAllowSleeping(false);
    // Impulses carried over are scaled by the ratio of two steps' lengths, and a frame's last step can be tiny.
    m_World->SetWarmStarting(false);
}

SolidWorld::~SolidWorld() = default;

// The type is only a start: Prepare sets it from the component before each step.
void SolidWorld::Add(Rigidbody2D& body) {
    b2BodyDef definition;
    definition.type = b2_kinematicBody;
    definition.fixedRotation = true;
    m_Movers.push_back({&body, m_World->CreateBody(&definition)});
}

void SolidWorld::Remove(const Rigidbody2D& body) {
    b2Body* twin = TwinOf(body);
    if (!twin) return;
    // Destroying the twin destroys its fixtures too, so their entries are dropped without touching
    // them. The next Update gives those colliders a new host.
    std::erase_if(m_Solids, [twin](const auto& entry) { return entry.second.host == twin; });
    std::erase_if(m_Movers, [twin](const Mover& mover) { return mover.twin == twin; });
    m_World->DestroyBody(twin);
}

void SolidWorld::Remove(const PlacedCollider& placed) {
    const auto entry = m_Solids.find(&placed);
    if (entry == m_Solids.end()) return;
    const Solid& solid = entry->second;
    for (b2Fixture* fixture : solid.fixtures) solid.host->DestroyFixture(fixture);
    // A twin is shared with the other colliders of its body and stays; a static host serves this
    // collider alone.
    if (solid.ownsHost) m_World->DestroyBody(solid.host);
    m_Solids.erase(entry);
}

b2Body* SolidWorld::TwinOf(const Rigidbody2D& body) const {
    const auto mover = std::ranges::find(m_Movers, &body, [](const Mover& each) { return each.body.Get(); });
    return mover != m_Movers.end() ? mover->twin : nullptr;
}

void SolidWorld::Update(const PlacedCollider& placed) {
    if (placed.collider->IsTrigger() || placed.pieces.empty()) return Remove(placed);

    b2Body* twin = placed.body ? TwinOf(*placed.body) : nullptr;
    if (const auto entry = m_Solids.find(&placed); entry != m_Solids.end()) {
        // With a twin, the host must be that twin; without one, the collider must own its host.
        // Fixtures cannot move between Box2D bodies, so a change means starting over.
        const bool hasChangedHands = twin ? entry->second.host != twin : !entry->second.ownsHost;
        if (hasChangedHands) Remove(placed);
    }

    Solid& solid = m_Solids[&placed];
    if (!solid.host) {
        const b2BodyDef standing;
        solid.ownsHost = !twin;
        solid.host = twin ? twin : m_World->CreateBody(&standing);
    }
    const Vector2 position = twin ? placed.body->Position() : Vectors::XY(placed.collider->GetTransform()->Position());
    PlaceAt(*solid.host, position);
    Reshape(solid, placed, position);
}

// The host never turns, so rotation and scale go into the pieces and only the host's position is
// taken out. A collider at (12, 5) on a body at (10, 5) gets the offset (2, 0), and keeps it while
// both move together.
void SolidWorld::Reshape(Solid& solid, const PlacedCollider& placed, Vector2 hostPosition) {
    Matrix4 localToHost = placed.collider->GetTransform()->LocalToWorld();
    localToHost[3] -= Vector4(hostPosition, 0.0f, 0.0f);
    m_ScratchPieces.clear();
    placed.collider->AppendPieces(localToHost, m_ScratchPieces);
    // Compared with the pieces the fixtures were made from, not with those of the last step, so
    // small changes cannot add up unnoticed.
    if (std::ranges::equal(m_ScratchPieces, solid.pieces, IsSameShape)) return;

    solid.pieces = m_ScratchPieces;
    for (b2Fixture* fixture : solid.fixtures) solid.host->DestroyFixture(fixture);
    solid.fixtures.clear();
    for (const ConvexPiece& piece : solid.pieces) {
        // Pieces too small for a fixture still stay in solid.pieces; otherwise the comparison
        // above would fail in each step and rebuild everything.
        if (b2Fixture* fixture = CreateFixture(*solid.host, piece, placed)) solid.fixtures.push_back(fixture);
    }
}

void SolidWorld::Step(float seconds, ContactTable& contacts) {
    for (Mover& mover : m_Movers) Prepare(mover, seconds);
    m_World->Step(seconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (Mover& mover : m_Movers) Conclude(mover);
    MoveTransforms();
    Collect(contacts);
}

void SolidWorld::Prepare(Mover& mover, float seconds) {
    const Rigidbody2D& body = *mover.body;
    b2Body& twin = *mover.twin;
    // A pending travel takes the place of the velocity for this step.
    const Vector2 travel = body.m_PendingTravel.value_or(body.m_Velocity * seconds);
    mover.start = body.Position();
    mover.target = mover.start + travel;

    twin.SetType(body.IsKinematic() ? b2_kinematicBody : b2_dynamicBody);
    const b2MassData mass{std::max(body.m_Mass, MIN_MASS), b2Vec2(0.0f, 0.0f), 0.0f};
    // After SetType, because a change of type makes Box2D work out the mass anew from the
    // fixtures.
    twin.SetMassData(&mass);
    if (body.m_PendingTravel) {
        // Box2D would cut a long way short, so all but the last stretch is a jump.
        const Vector2 lastStretch = Vectors::ClampMagnitude(travel, b2_maxTranslation);
        // With a limit of 2, a travel of 10 jumps 8 and sweeps the last 2, so only that stretch
        // can be stopped by something solid.
        PlaceAt(twin, mover.start + (travel - lastStretch));
        twin.SetLinearVelocity(ToBox2D(lastStretch / seconds));
        // Damping would make the twin fall short of its target.
        twin.SetLinearDamping(0.0f);
    } else {
        PlaceAt(twin, mover.start);
        twin.SetLinearVelocity(ToBox2D(body.m_Velocity));
        twin.SetLinearDamping(body.m_Drag);
        twin.ApplyForceToCenter(ToBox2D(body.m_Force), true);
    }
}

// A kinematic body keeps the target from Prepare, as Box2D lets nothing push it. A dynamic one
// ends where the solver left its twin.
void SolidWorld::Conclude(Mover& mover) {
    Rigidbody2D& body = *mover.body;
    if (!body.IsKinematic()) {
        mover.target = FromBox2D(mover.twin->GetPosition());
        // After a pending travel the twin's speed was only a means to cover the distance, so the
        // body keeps its own velocity.
        if (!body.m_PendingTravel) body.m_Velocity = FromBox2D(mover.twin->GetLinearVelocity());
    }
    // Travel and force count for one step; what is left here would be applied again in the next.
    body.m_PendingTravel.reset();
    body.m_Force = Vector2(0.0f);
}

void SolidWorld::MoveTransforms() {
    // Parents first, or they would drag a child that has already arrived.
    m_MovedByDepth.clear();
    for (const Mover& mover : m_Movers) {
        if (mover.target != mover.start) m_MovedByDepth.emplace_back(DepthOf(*mover.body->GetTransform()), &mover);
    }
    // Equal depths may come in any order, since neither transform can be the other's parent.
    std::ranges::sort(m_MovedByDepth);
    for (const auto& [depth, mover] : m_MovedByDepth) mover->body->SetPosition(mover->target);
}

void SolidWorld::Collect(ContactTable& contacts) const {
    for (b2Contact* contact = m_World->GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D also lists pairs of which only the boxes overlap, and those the referee has
        // disabled.
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
            // Box2D's normal leads from fixture A to fixture B, which is the direction AddSolid
            // expects for this order of arguments.
            contacts.AddSolid(OwnerOf(contact->GetFixtureA()), OwnerOf(contact->GetFixtureB()),
                              FromBox2D(manifold.points[i]), FromBox2D(manifold.normal));
        }
    }
}

}  // namespace Engine
