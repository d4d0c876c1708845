#include "game/player/drift/CarPhysics.h"

#include "support/EngineTest.h"

using namespace Engine;

namespace {

class CarPhysicsTest : public EngineTest {
protected:
    CarPhysicsTest() { car->SetAttributes({20.0f, 0.2f, 30.0f, 10.0f, 45.0f, 6.0f, 2.0f}); }

    void Drive(int steps, float angle = 0.0f) {
        for (int i = 0; i < steps; ++i) {
            car->SetTargetAngle(angle, 0.02f);
            car->FixedUpdateCarPhysics(0.02f);
        }
    }

    Ref<CarPhysics> car = Make<CarPhysics>(R"(
Rigidbody2D: {}
BoxCollider2D: {size: [2, 4]}
CarPhysics: {m_RigidBody: ., m_DriftFrictionCurve: {0: 0, 1: 1}, m_AccelerationCurve: {0: 0, 1: 1}})");
};

TEST_F(CarPhysicsTest, ReachesItsTopSpeedAndLosesSomeInADrift) {
    Drive(100);
    EXPECT_NEAR(car->Velocity().y, 20.0f, 0.01f);

    Drive(30, 40.0f);
    EXPECT_GT(car->Velocity().x, 3.0f);
    EXPECT_LT(glm::length(car->Velocity()), 18.0f);
}

TEST_F(CarPhysicsTest, ModifiersFadeOnTheirOwnClocksAndApplyByPriority) {
    CarPhysics::Modifiers doubling;
    doubling.ID = "Doubling";
    doubling.Priority = 5;
    doubling.MaxSpeedModifier() = {CarModifiers::eModifierType::MULTIPLIER, 2.0f, 0.5f, 0.5f};
    car->StartModifier(doubling);
    Drive(50);

    CarModifiers extra;
    extra[eCarAttribute::MaxSpeed] = {CarModifiers::eModifierType::DELTA, 10.0f, 1.0f};
    car->StartModifier(extra);
    Drive(25);
    EXPECT_NEAR(car->Attribute(eCarAttribute::MaxSpeed), 50.0f, 0.01f);

    car->EndModifier("Doubling");
    Drive(50);
    EXPECT_FLOAT_EQ(car->Attribute(eCarAttribute::MaxSpeed), 30.0f);
}

// A car that brakes through zero travels backwards, against its heading, and loses speed to the widest drift.
TEST_F(CarPhysicsTest, BrakingThroughZeroDriftsBackwards) {
    car->SetAttributes({20.0f, 0.2f, -50.0f, -50.0f, 45.0f, 6.0f, 2.0f});
    car->FixedUpdateCarPhysics(0.02f);
    EXPECT_LT(car->Velocity().y, -0.8f);
    EXPECT_NEAR(glm::length(car->Velocity()), 0.9f * std::pow(0.2f, 0.02f), 1e-4f);
}

TEST_F(CarPhysicsTest, IsPushedOutOfAWall) {
    Make("{tag: Wall, position: [1.5, 0], BoxCollider2D: {size: [2, 20]}}");
    car->LateFixedUpdateCarPhysics();
    EXPECT_NEAR(car->GetTransform()->Position().x, -0.5f, 0.05f);
}

// Ten nearer obstacles fill the hits of the cast back, so the wall is not found again: the car is not left far out.
TEST_F(CarPhysicsTest, StaysWhereItWasWhenTheWallIsNotFoundAgain) {
    Make("{tag: Wall, position: [1.5, 0], BoxCollider2D: {size: [2, 20]}}");
    for (int i = 0; i < 10; ++i)
        Make("{position: [" + std::to_string(-150 + i) + ", 0], BoxCollider2D: {size: [0.5, 0.5]}}");
    car->LateFixedUpdateCarPhysics();
    EXPECT_NEAR(car->GetTransform()->Position().x, 0.0f, 0.001f);
}

// A knock on a car whose rear edge lies at its body's origin leaves it no lever, rather than an endless one.
TEST_F(CarPhysicsTest, AKnockWithNoLeverLeavesTheHeadingAsItIs) {
    const auto flat = Make<CarPhysics>(R"(
Rigidbody2D: {}
BoxCollider2D: {size: [2, 4], offset: [0, 2]}
CarPhysics: {m_RigidBody: ., m_DriftFrictionCurve: {0: 0, 1: 1}, m_AccelerationCurve: {0: 0, 1: 1}})");
    flat->SetAttributes({20.0f, 0.2f, 30.0f, 10.0f, 45.0f, 6.0f, 2.0f});
    flat->FixedUpdateCarPhysics(0.02f);
    flat->AddForce({10.0f, 0.0f}, {0.0f, 1.0f});
    flat->SetTargetAngle(0.0f, 0.02f);
    EXPECT_FLOAT_EQ(flat->GetTransform()->Angle(), 0.0f);
}

}  // namespace
