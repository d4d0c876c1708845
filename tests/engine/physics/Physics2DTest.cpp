/*
 * Builds small scenes of unit boxes, advances the 2D physics in fixed steps and compares the
 * contact events heard with the expected text. A recorder on each box turns callbacks into lines
 * such as "enter coin" and can run a handler in the middle of an event. Taking the lines empties
 * the recorder, so a later check sees only newer events. Other tests query shapes directly with
 * rays, casts, overlaps and distances, some of them far from the origin where float precision is
 * coarser. Bodies fall under no gravity here, so a body without velocity or contact stays where it
 * is.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/ContactListener2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/colliders/BoxCollider2D.h"
#include "engine/physics/colliders/CircleCollider2D.h"
#include "engine/physics/colliders/EdgeCollider2D.h"
#include "engine/physics/colliders/PolygonCollider2D.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Seconds per step, so a speed of 10 moves a body 0.2 units in one step.
constexpr float STEP = 0.02f;
const LayerMask ALL = LayerMask::All();

// Keeps the events of one object as text in the order they arrive. It hears both triggers and
// collisions.
class Recorder final : public Component, public IContactListener2D {
public:
    std::vector<std::string> Take() { return std::exchange(m_Heard, {}); }

    std::function<void(Collider2D&)> onEnter;
    Collision2D lastCollision;

private:
    void OnTriggerEnter2D(Collider2D& other) override {
        // Noted before the handler runs, because the handler may disable or destroy either
        // partner, this recorder included. Nothing here may touch a member after the handler
        // returns.
        m_Heard.push_back("enter " + other.Name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay2D(Collider2D& other) override { m_Heard.push_back("stay " + other.Name()); }
    void OnTriggerExit2D(Collider2D& other) override { m_Heard.push_back("exit " + other.Name()); }
    void OnCollisionEnter2D(const Collision2D& collision) override { Note("hit ", collision); }
    void OnCollisionStay2D(const Collision2D& collision) override { Note("press ", collision); }
    void OnCollisionExit2D(const Collision2D& collision) override { Note("part ", collision); }

    void Note(const std::string& what, const Collision2D& collision) {
        m_Heard.push_back(what + collision.incomingCollider->Name());
        // Enter, stay and exit all overwrite this, so after several steps it describes the latest
        // collision event, not the first.
        lastCollision = collision;
    }

    std::vector<std::string> m_Heard;
};

enum Kind { Solid, Trigger };
// An empty value means that no Rigidbody2D is added, leaving a collider with no body of its own.
constexpr std::optional<BodyType2D> STANDING;
constexpr BodyType2D KINEMATIC = BodyType2D::Kinematic;
constexpr BodyType2D DYNAMIC = BodyType2D::Dynamic;

/// A box of one unit.
struct Thing {
    Thing(std::string name, Vector2 position, Kind kind, std::optional<BodyType2D> bodyType,
          Ref<Transform> parent = nullptr)
        : object(GameObject::Create(std::move(name), parent)),
          transform(object->GetTransform()),
          heard(object->AddComponent<Recorder>()) {
        // The position is local, so with a parent it is an offset from that parent.
        transform->SetLocalPosition(Vector3(position, 0.0f));
        if (bodyType) {
            // The body and its type are set before the collider is added, so the box never exists
            // without its body.
            body = object->AddComponent<Rigidbody2D>();
            body->SetBodyType(*bodyType);
        }
        box = object->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(kind == Trigger);
    }

    // Must stay the first member: the transform and the recorder are initialized from it.
    Ref<GameObject> object;
    Ref<Transform> transform;
    Ref<Recorder> heard;
    // Null for a thing created as STANDING, so tests may use it only where a body type was given.
    Ref<Rigidbody2D> body;
    Ref<BoxCollider2D> box;
};

void Simulate(int steps = 1) {
    for (int i = 0; i < steps; ++i) Physics2D::Simulate(STEP);
}

using Physics2DTest = EngineTest;

TEST_F(Physics2DTest, WhichKindsMeet) {
    struct Case {
        Kind kindA;
        std::optional<BodyType2D> bodyA;
        Kind kindB;
        std::optional<BodyType2D> bodyB;
        std::string heard;
    };
    // Each row gives two boxes and the event prefix both should hear, or an empty one for silence.
    // A trigger pair needs a body on at least one side, while two solids need a dynamic one.
    const Case cases[] = {
        {Trigger, KINEMATIC, Trigger, STANDING, "enter "}, {Trigger, KINEMATIC, Trigger, KINEMATIC, "enter "},
        {Solid, KINEMATIC, Trigger, STANDING, "enter "},   {Solid, STANDING, Trigger, KINEMATIC, "enter "},
        {Solid, DYNAMIC, Trigger, STANDING, "enter "},     {Solid, DYNAMIC, Solid, STANDING, "hit "},
        {Solid, DYNAMIC, Solid, KINEMATIC, "hit "},        {Solid, DYNAMIC, Solid, DYNAMIC, "hit "},
        {Trigger, STANDING, Trigger, STANDING, ""},        {Solid, KINEMATIC, Solid, STANDING, ""},
    };
    for (const Case& each : cases) {
        // The pointer difference is the row's index, which a failure message then shows.
        SCOPED_TRACE(&each - cases);
        const Thing a("a", {0, 0}, each.kindA, each.bodyA);
        // Boxes one unit wide at 0 and 0.9 overlap by 0.1.
        const Thing b("b", {0.9f, 0}, each.kindB, each.bodyB);
        Simulate();
        EXPECT_EQ(a.heard->Take(), each.heard.empty() ? std::vector<std::string>() : std::vector{each.heard + "b"});
        EXPECT_EQ(b.heard->Take(), each.heard.empty() ? std::vector<std::string>() : std::vector{each.heard + "a"});
        // Both go at once, so the next row does not meet boxes left from this one.
        DestroyImmediate(a.object);
        DestroyImmediate(b.object);
    }
}

TEST_F(Physics2DTest, AChildColliderReportsToItselfAndToItsBody) {
    const Thing car("car", {0, 0}, Solid, KINEMATIC);
    // As a child without a body of its own, the bumper moves with the car. It reaches up to 0.9 +
    // 0.5 = 1.4.
    const Thing bumper("bumper", {0, 0.9f}, Trigger, STANDING, car.transform);
    const Thing coin("coin", {0, 3}, Trigger, STANDING);
    // At 1.5 the car's own box ends at 2.0, short of the coin that starts at 2.5, while the bumper
    // reaches 2.9. What the car hears therefore comes through its child.
    car.body->MovePosition({0, 1.5f});
    // The move is only noted here and is carried out by the next step.
    EXPECT_EQ(car.body->Position().y, 0.0f);
    Simulate(2);
    car.body->MovePosition({0, 50});
    Simulate();

    EXPECT_EQ(car.body->Position().y, 50.0f);
    EXPECT_THAT(car.heard->Take(), ElementsAre("enter coin", "stay coin", "exit coin"));
    EXPECT_THAT(bumper.heard->Take(), ElementsAre("enter coin", "stay coin", "exit coin"));
    // The coin is told of the bumper that touched it, and not a second time of the car that
    // carries it.
    EXPECT_THAT(coin.heard->Take(), ElementsAre("enter bumper", "stay bumper", "exit bumper"));
}

TEST_F(Physics2DTest, RescalingAndShiftingBeginAndEndNoContact) {
    const Ref<Transform> world = GameObject::Create("world")->GetTransform();
    world->SetPosition({0, 5000.37f, 0});
    const Thing car("car", {0, 0}, Solid, DYNAMIC, world);
    // The wall's lower edge and the car's upper edge both lie at 0.5, so they touch without
    // overlapping.
    const Thing wall("wall", {0, 1}, Solid, STANDING, world);
    const Thing beam("beam", {0.8f, -0.6f}, Trigger, STANDING, world);
    // Leaves a gap of 0.05 to the car, since 1.05 - 0.5 - 0.5 = 0.05. Even so close a miss must
    // never be heard.
    const Thing nearby("nearby", {-1.05f, 0}, Trigger, STANDING, world);
    Simulate();
    EXPECT_THAT(car.heard->Take(), ElementsAre("hit wall", "enter beam"));

    for (int i = 0; i < 20; ++i) {
        beam.transform->SetLocalScale({1, 1 + i * 0.1f, 1});
        wall.transform->SetLocalScale({1 + i * 0.1f, 1, 1});
        // The wall stops the car in each step, so the speed is set again to keep it pressing.
        car.body->SetVelocity({0, 5});
        // The world's height goes from 5000.37 to 0.37 at i = 4. At i = 9 both shifts apply and
        // bring it back to 5000.37, then it is 0.37 at 14 and -4999.63 at 19. Rounding differs
        // between these heights, yet the touching pair must not part.
        if (i % 5 == 4) world->Translate({0, -5000, 0});
        if (i == 9) world->Translate({0, 10000, 0});
        Simulate();
        ASSERT_THAT(car.heard->Take(), ElementsAre("press wall", "stay beam")) << i;
    }
}

TEST_F(Physics2DTest, AShiftTakesAPendingMoveAlong) {
    const Thing shot("shot", {0, 5000}, Trigger, KINEMATIC);
    shot.body->MovePosition({0, 5003});
    // The shift moves the target along with the body: 5003 becomes 3. A target kept in old
    // coordinates would throw the body back up to 5003.
    shot.transform->Translate({0, -5000, 0});
    Simulate(2);
    EXPECT_EQ(shot.body->Position(), Vector2(0, 3));
}

TEST_F(Physics2DTest, AWallStopsAFastBodyAndGivesItsContactPoints) {
    const Thing car("car", {0, 0}, Solid, DYNAMIC);
    const Thing wall("wall", {0, 10}, Solid, STANDING);
    wall.box->SetSize({10, 0.2f});
    car.transform->SetPosition({0, 0, -5});
    // At 100 units a second the car covers 2 units a step, ten times the wall's thickness, so
    // testing end positions alone could miss the wall.
    car.body->SetVelocity({0, 100});
    Simulate(10);

    // The wall's near face is at 10 - 0.1 = 9.9, and half a box less gives 9.4.
    EXPECT_NEAR(car.transform->Position().y, 9.4f, 0.05f);
    // The simulation is flat and must leave the depth of the transform as it was.
    EXPECT_EQ(car.transform->Position().z, -5.0f);
    EXPECT_EQ(car.heard->Take().at(0), "hit wall");
    const Collision2D& collision = car.heard->lastCollision;
    EXPECT_EQ(collision.ownCollider, car.box);
    ASSERT_EQ(collision.contacts.size(), 2u);
    EXPECT_NEAR(collision.contacts[0].point.y, 9.9f, 0.05f);
    // The normal points from the other collider towards the one that is told, so car and wall
    // receive opposite signs.
    EXPECT_NEAR(collision.contacts[0].normal.y, -1.0f, 0.001f);
    EXPECT_NEAR(wall.heard->lastCollision.contacts.at(0).normal.y, 1.0f, 0.001f);
}

TEST_F(Physics2DTest, AForceLastsOneStepAndCountsTheMass) {
    const Thing car("car", {0, 0}, Solid, DYNAMIC);
    car.body->SetMass(4);
    car.body->AddForce({2000, 0});
    Simulate(3);
    // 2000 / 4 gives an acceleration of 500, and 0.02 seconds of it a speed of 10. A force that
    // lasted all three steps would give 30.
    EXPECT_NEAR(car.body->Velocity().x, 10.0f, 0.001f);
}

TEST_F(Physics2DTest, HandlersMayDisableOrDestroyEitherPartner) {
    const Thing shot("shot", {0, 0}, Trigger, KINEMATIC);
    const Thing first("first", {0, 0}, Solid, STANDING);
    const Thing second("second", {0, 0}, Solid, STANDING);
    // The shot overlaps both solids, and its first event switches it off. The pair already begun
    // still gets its exit, while the second solid must hear nothing.
    shot.heard->onEnter = [&](Collider2D&) { shot.box->SetEnabled(false); };
    Simulate(2);
    EXPECT_THAT(first.heard->Take(), ElementsAre("enter shot", "exit shot"));
    EXPECT_THAT(second.heard->Take(), IsEmpty());
    shot.heard->Take();

    shot.heard->onEnter = nullptr;
    // Now the partner switches the shot off. The shot is still told of the enter that was under
    // way and of its exit.
    first.heard->onEnter = [](Collider2D& other) { other.SetEnabled(false); };
    shot.box->SetEnabled(true);
    Simulate(2);
    EXPECT_THAT(first.heard->Take(), ElementsAre("enter shot", "exit shot"));
    EXPECT_THAT(second.heard->Take(), IsEmpty());
    EXPECT_THAT(shot.heard->Take(), ElementsAre("enter first", "exit first"));
    EXPECT_FALSE(shot.box->IsEnabled());

    shot.heard->onEnter = [](Collider2D& other) { DestroyImmediate(other.GetGameObject()); };
    shot.box->SetEnabled(true);
    // The first box destroys itself before the shot's turn, so the shot never hears of it. The
    // second is destroyed by the shot's own handler, and no exit follows for a partner that is
    // gone.
    first.heard->onEnter = [&](Collider2D&) { DestroyImmediate(first.object); };
    Simulate(2);
    EXPECT_FALSE(first.object || second.object);
    EXPECT_THAT(shot.heard->Take(), ElementsAre("enter second"));
}

TEST_F(Physics2DTest, EnablingAgainStartsAfreshAndForgetsIgnoredPairs) {
    const Thing shot("shot", {0, 0}, Trigger, KINEMATIC);
    const Thing crate("crate", {0, 0}, Solid, STANDING);
    const Thing shooter("shooter", {0, 0}, Solid, STANDING);
    Physics2D::IgnoreCollision(*shooter.box, *shot.box);
    Simulate();
    EXPECT_THAT(shot.box->GetContacts(10), ElementsAre(crate.box));

    shot.object->SetActive(false);
    shot.object->SetActive(true);
    // Switching off and on drops the contacts at once, and they stay empty until a step finds them
    // anew.
    EXPECT_THAT(shot.box->GetContacts(10), IsEmpty());
    Simulate();
    // The crate is left and entered again. The shooter appears only now, because the ignored pair
    // was forgotten when the shot was switched off.
    EXPECT_THAT(shot.heard->Take(), ElementsAre("enter crate", "exit crate", "enter crate", "enter shooter"));
}

TEST_F(Physics2DTest, LayersThatDoNotMeetPassThroughEachOther) {
    const Thing car("car", {0, 0}, Solid, DYNAMIC);
    const Thing wall("wall", {0, 2}, Solid, STANDING);
    const Thing zone("zone", {0, 2}, Trigger, STANDING);
    wall.object->SetLayer(31);
    zone.object->SetLayer(31);
    car.body->SetVelocity({0, 10});
    Simulate(20);
    // 20 steps of 0.02 seconds at speed 10 make 4 units, so neither the wall nor the zone at 2
    // slowed the car.
    EXPECT_NEAR(car.body->Position().y, 4.0f, 0.001f);
    EXPECT_THAT(car.heard->Take(), IsEmpty());
}

TEST_F(Physics2DTest, ShapesScaledToNothingDoNoHarm) {
    const Thing car("car", {0, 0}, Solid, DYNAMIC);
    const Thing wall("wall", {0, 0}, Solid, STANDING);
    wall.object->AddComponent<CircleCollider2D>();
    wall.object->AddComponent<EdgeCollider2D>();
    // These points lie on one line and enclose no area even before the scale becomes zero.
    wall.object->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {1, 1}, {2, 2}});
    wall.transform->SetLocalScale(Vectors::Zero);
    Simulate(2);
    EXPECT_EQ(car.body->Position(), Vector2(0, 0));
}

TEST_F(Physics2DTest, CastsComeNearestFirst) {
    const Thing far("far", {0, 4020}, Trigger, STANDING);
    const Ref<CircleCollider2D> near = GameObject::Create()->AddComponent<CircleCollider2D>();
    near->GetTransform()->SetPosition({0.6f, 4010, 0});
    // A circle stays round under uneven scale and takes the larger factor, giving it a radius of
    // 1.
    near->GetTransform()->SetLocalScale({2, 1, 1});

    // The direction has length 3, yet distances are in world units. The ray passes 0.6 beside the
    // circle's centre and meets it at 10 - sqrt(1 - 0.36) = 9.2.
    const std::vector<RaycastHit2D> hits = Physics2D::RaycastAll({0, 4000}, {0, 3}, 50, ALL);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_NEAR(hits[0].distance, 9.2f, 0.01f);
    EXPECT_NEAR(hits[0].normal.x, -0.6f, 0.01f);
    EXPECT_NEAR(hits[1].point.y, 4019.5f, 0.01f);
    EXPECT_NEAR(hits[1].normal.y, -1.0f, 0.01f);

    EXPECT_FALSE(Physics2D::Raycast({0, 4000}, {0, 1}, 9, ALL));
    EXPECT_FALSE(Physics2D::Raycast({0, 4000}, {0, 1}, 50, LayerMask::OfLayer(3)));
    // A ray that starts inside a collider reports it at distance 0.
    EXPECT_EQ(Physics2D::Raycast({0, 4020}, {1, 0}, 1, ALL)->distance, 0.0f);
    // With no direction the cast finds what it covers where it stands. Its height of 10 spans 4010
    // to 4020 and so meets both shapes, and the negative width does no harm.
    EXPECT_EQ(Physics2D::BoxCastAll({0, 4015}, {-1, 10}, {0, 0}, 5, ALL).size(), 2u);
    // The box's corner at x = 0.5 lands 0.1 beside the circle's centre, where the circle is sqrt(1
    // - 0.01) high.
    EXPECT_NEAR(far.box->Cast({0, -1}, 10).at(0).distance, 19.5f - 10 - std::sqrt(0.99f), 0.01f);
    // Both shapes lie within 6 units, and the last argument leaves one of them, which need not be
    // the nearer.
    EXPECT_THAT(Physics2D::OverlapCircleAll({0, 4015}, 6, ALL, 1), ElementsAre(far.box));
}

TEST_F(Physics2DTest, ShapesFollowTheirTransforms) {
    const Thing box("box", {10, 0}, Solid, STANDING);
    box.box->SetSize({2, 1});
    box.box->SetOffset({1, 0});
    box.box->SetEdgeRadius(0.25f);
    box.transform->SetLocalScale({2, 1, 1});
    box.transform->SetAngle(90);
    // Scaled, the box is 4 by 1 with its centre 2 along its own x axis, which the turn points
    // upwards. It spans 0 to 4 in y, and the unscaled edge radius adds 0.25 at each end.
    EXPECT_NEAR(box.box->GetBounds().Max().y, 4.25f, 0.001f);
    EXPECT_NEAR(box.box->GetBounds().Size().x, 1.5f, 0.001f);

    const Ref<PolygonCollider2D> cup = GameObject::Create()->AddComponent<PolygonCollider2D>();
    // A cup with walls from x = 0 to 1 and 2 to 3. The point (1.5, 2) lies in its hollow and must
    // count as outside.
    cup->SetPoints({{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}});
    Physics2D::SetAutoSyncTransforms(false);
    EXPECT_THAT(Physics2D::OverlapPointAll({0.5f, 2}, ALL), ElementsAre(cup));
    EXPECT_THAT(Physics2D::OverlapPointAll({1.5f, 2}, ALL), IsEmpty());
    // The box's left side is at 10 - 0.5 - 0.25 = 9.25 and the cup's right side at 3.
    EXPECT_NEAR(cup->Distance(*box.box).distance, 6.25f, 0.001f);
    EXPECT_NEAR(cup->Distance(*box.box).pointA.x, 3.0f, 0.001f);

    // A shot's path that runs through a box gives a point of both.
    const Ref<EdgeCollider2D> path = GameObject::Create()->AddComponent<EdgeCollider2D>();
    path->SetPoints({{5, 2}, {15, 2}});
    EXPECT_TRUE(box.box->Distance(*path).IsOverlapped());
    EXPECT_TRUE(box.box->OverlapPoint(box.box->Distance(*path).pointA));
}

}  // namespace
}  // namespace Engine
