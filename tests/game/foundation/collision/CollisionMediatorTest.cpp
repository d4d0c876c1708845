/*
 * Checks that contacts reported by physics callbacks are gathered over a frame and then turned
 * into rule calls in a fixed order. Reporter passes its callbacks on to the mediator, and the
 * rules set by the tests write labels into m_Ran. RunFrame puts the physics steps between
 * OnPhysicsUpdate and OnLatePhysicsUpdate and returns the labels of that frame.
 */
#include "game/foundation/collision/CollisionMediator.h"

#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/colliders/BoxCollider2D.h"
#include "support/EngineTest.h"

namespace {

using Engine::Collider2D;
using Engine::Ref;
using testing::ElementsAre;
using testing::IsEmpty;
using enum eColliderType;
using enum CollisionMediator::eInteractionType;

class Reporter final : public Engine::Component, public ICollisionHandler, public Engine::IContactListener2D {
public:
    eColliderType ColliderType() const override { return type; }
    Ref<Collider2D> Collider() const override { return GetComponentInChildren<Collider2D>(); }

    eColliderType type = OBSTACLE;
    // Turned off to leave a stay reported by the other side alone.
    bool reportsStays = true;

private:
    void OnTriggerEnter2D(Collider2D& other) override {
        CollisionMediator::Instance()->AddTriggerEnter2D(Collider(), other);
    }
    void OnTriggerStay2D(Collider2D& other) override {
        if (reportsStays) CollisionMediator::Instance()->AddTriggerStay2D(Collider(), other);
    }
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override {
        CollisionMediator::Instance()->AddCollisionEnter2D(collision);
    }
};

class CollisionMediatorTest : public EngineTest {
protected:
    /// Its collider is on a child, so the handler has to be found above it.
    static Ref<Reporter> Place(eColliderType type, float x, bool isTrigger) {
        // Named after its type, which is the name that the destroying rule records in the last
        // test.
        const auto object = Engine::GameObject::Create(Engine::EnumName(type));
        object->GetTransform()->SetPosition({x, 0, 0});
        object->AddComponent<Engine::Rigidbody2D>();
        Engine::GameObject::Create("Shape", object->GetTransform())
            ->AddComponent<Engine::BoxCollider2D>()
            ->SetIsTrigger(isTrigger);
        const Ref<Reporter> reporter = object->AddComponent<Reporter>();
        // Set after the component is added but before any simulation, so no contact is reported
        // under the default type.
        reporter->type = type;
        return reporter;
    }

    void NoteAs(const std::string& label, eColliderType a, eColliderType b, CollisionMediator::eInteractionType kind) {
        // The label is captured by value because the rule is called long after this method has
        // returned.
        m_Mediator->SetRule(a, b, kind,
                            {m_Mediator, [this, label](const CollisionMediator::sPair&) { m_Ran.push_back(label); }});
    }

    std::vector<std::string> RunFrame() {
        m_Mediator->OnPhysicsUpdate();
        // Three steps repeat the stay callbacks within one frame, so a rule run for each report
        // would leave its label more than once.
        for (int i = 0; i < 3; ++i) Engine::Physics2D::Simulate(0.02f);
        m_Mediator->OnLatePhysicsUpdate();
        return std::exchange(m_Ran, {});
    }

    Ref<CollisionMediator> m_Mediator = CollisionMediator::Instance();
    std::vector<std::string> m_Ran;
};

TEST_F(CollisionMediatorTest, AContactRunsOnceAFrameAndOnlyIfBothSidesReportIt) {
    NoteAs("enter", OBSTACLE, PROJECTILE_BEAM, TRIGGER_ENTER);
    // The types are given the other way round than in the rule above; their order must not matter.
    NoteAs("stay", PROJECTILE_BEAM, OBSTACLE, TRIGGER_STAY);
    const Ref<Reporter> beam = Place(PROJECTILE_BEAM, 0, true);
    Place(OBSTACLE, 0.5f, false);
    // Lies among the others without a handler above it, and must be passed over.
    Engine::GameObject::Create("No handler")->AddComponent<Engine::BoxCollider2D>()->SetIsTrigger(true);

    // The contact begins in one step and lasts through the next, so the first frame has both kinds
    // and the second only the stay.
    EXPECT_THAT(RunFrame(), ElementsAre("enter", "stay"));
    EXPECT_THAT(RunFrame(), ElementsAre("stay"));
    beam->reportsStays = false;
    EXPECT_THAT(RunFrame(), IsEmpty());
}

TEST_F(CollisionMediatorTest, CarCrashesComeFirstAndThenTheKindsInTheirOrder) {
    // The rules are set, and the pairs placed below, in orders other than the expected one, so
    // neither can produce the result by chance.
    NoteAs("zone stay", PLAYER_CAR, TRIGGER, TRIGGER_STAY);
    NoteAs("zone enter", PLAYER_CAR, TRIGGER, TRIGGER_ENTER);
    NoteAs("wall", PLAYER_CAR, OBSTACLE, COLLISION_ENTER);
    NoteAs("traffic", PLAYER_CAR, TRAFFIC_CAR, COLLISION_ENTER);
    NoteAs("enemy", PLAYER_CAR, ENEMY_CAR, COLLISION_ENTER);
    float x = 0.0f;
    for (const eColliderType partner : {OBSTACLE, TRIGGER, TRAFFIC_CAR, ENEMY_CAR}) {
        Place(PLAYER_CAR, x, false);
        // Near enough to touch its own car, while the 10 between pairs keeps them from touching
        // each other.
        Place(partner, x + 0.9f, partner == TRIGGER);
        x += 10.0f;
    }
    EXPECT_THAT(RunFrame(), ElementsAre("enemy", "traffic", "zone enter", "wall", "zone stay"));
}

TEST_F(CollisionMediatorTest, ARuleMayDestroyAPartnerOfLaterPairs) {
    const Ref<Reporter> shot = Place(PROJECTILE, 0, true);
    Place(OBSTACLE, -0.9f, false);
    Place(OBSTACLE, 0.9f, false);
    const auto hit = [&](const CollisionMediator::sPair& pair) {
        m_Ran.push_back(pair.OtherThan(PROJECTILE).HandlerObject()->Name());
        Engine::DestroyImmediate(pair.OfType(PROJECTILE).HandlerObject());
    };
    // The shot touches both obstacles, which makes two pairs. The first call destroys it, so the
    // second pair has lost a partner and must be skipped: one label, not two.
    m_Mediator->SetRule(OBSTACLE, PROJECTILE, TRIGGER_ENTER, {m_Mediator, hit});
    EXPECT_THAT(RunFrame(), ElementsAre("OBSTACLE"));
    EXPECT_FALSE(shot);
}

}  // namespace
