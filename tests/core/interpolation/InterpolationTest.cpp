#include "core/interpolation/InterpolateValue.h"
#include "core/interpolation/InterpolationAnimation.h"
#include "core/pausing/PauseManager.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using InterpolationTest = EngineTest;

TEST_F(InterpolationTest, CurvesReachTheirTargetsAndApexes) {
    for (const EaseType type : InterpolateValue::DEFAULT_EASE_TYPES) {
        EXPECT_NEAR(InterpolateValue::GetValue(type, 0.0f, 3.0f, 2.0f), 2.0f, 0.004f) << EnumName(type);
        EXPECT_NEAR(InterpolateValue::GetValue(type, 1.0f, 3.0f, 2.0f), 5.0f, 0.004f) << EnumName(type);
    }
    for (const EaseType type : {EaseType::QuadPlateau, EaseType::CubePlateau, EaseType::ExpoPlateau}) {
        EXPECT_NEAR(InterpolateValue::GetValue(type, 0.5f, 3.0f, 2.0f), 3.0f, 0.002f) << EnumName(type);
        EXPECT_EQ(InterpolateValue::GetValue(type, 1.0f, 3.0f, 2.0f), 2.0f) << EnumName(type);
    }
    EXPECT_NEAR(InterpolateValue::RubberBand(0.755f, 1.0f, 0.0f), 0.5f, 0.0001f);
}

TEST_F(InterpolationTest, EachReadIsAFrameAndRetargetingMakesNoJump) {
    Step();
    InterpolateValue value;
    value.SetTimeScale(0.25f / Time::DeltaTime());
    value.StartSpeedInterpolation(0.0f, 10.0f, 10.0f);
    EXPECT_FLOAT_EQ(value.GetValue(), 2.5f);
    value.ModifyDurationInterpolation(20.0f, 1.0f);
    EXPECT_FLOAT_EQ(value.GetDeltaValue(), 5.0f);

    // The plateau's own start spends the speed out and back; the plain one only on the way out.
    value.StartPlateauSpeedInterpolation(1.0f, 6.0f, 10.0f, EaseType::QuadPlateau);
    for (const float expected : {4.75f, 6.0f, 4.75f, 1.0f, 1.0f}) EXPECT_NEAR(value.GetValue(), expected, 0.001f);
    EXPECT_FALSE(value.IsInterpolating());
    value.StartSpeedInterpolation(1.0f, 6.0f, 10.0f, EaseType::QuadPlateau);
    for (const float expected : {6.0f, 1.0f}) EXPECT_NEAR(value.GetValue(), expected, 0.001f);
    EXPECT_FALSE(value.IsInterpolating());
}

TEST_F(InterpolationTest, AnObjectTurnsTheShortWayHoldsWhilePausedAndReportsOnce) {
    const auto object = Make("rotation: 350");
    const auto transform = object->GetTransform();
    int calls = 0;
    InterpolationAnimation::InterpolateObject(object, Vectors::Up, {0.0f, 0.0f, 30.0f}, Vectors::One, 1.0f,
                                              EaseInOutType::Linear, {object, [&](Ref<GameObject>) { ++calls; }}, true,
                                              false)
        ->StartAnimation();
    RunFor(0.5f);
    PauseManager::Instance()->Pause();
    RunFor(1.0f);
    EXPECT_NEAR(transform->LocalAngle(), 10.0f, 1.0f);
    PauseManager::Instance()->Resume();
    RunFor(1.0f);
    EXPECT_EQ(transform->LocalPosition(), Vectors::Up);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(transform->ChildCount(), 0);
}

TEST_F(InterpolationTest, ACameraHoldsAfterItsStepAndEndsAtItsPoseEvenWhilePaused) {
    Clock().SetFrameSeconds(0.25);
    Step();
    const auto camera = Make<Camera>("Camera: {}");
    camera->SetOrthographicSize(2.0f);
    int calls = 0;
    const InterpolationCompleteDelegate count{camera, [&](Ref<GameObject>) { ++calls; }};
    InterpolationAnimation::InterpolateCamera(camera, Vectors::Zero, Vectors::Zero, 6.0f, 1.0f, EaseInOutType::Linear,
                                              count, true)
        ->StartAnimation();
    Step();
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 3.0f);
    PauseManager::Instance()->Pause();
    Step(3);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 3.0f);
    PauseManager::Instance()->Resume();
    std::vector<float> sizes;
    for (int i = 0; i < 3; ++i) {
        Step();
        sizes.push_back(camera->OrthographicSize());
    }
    EXPECT_THAT(sizes, testing::ElementsAre(4.0f, 5.0f, 6.0f));
    Step();
    EXPECT_EQ(calls, 1);

    PauseManager::Instance()->Pause();
    InterpolationAnimation::InterpolateCamera(camera, Vectors::Zero, Vectors::Zero, 6.0f, 1.0f, EaseInOutType::Linear,
                                              count, true)
        ->StartAnimation();
    Step(2);
    EXPECT_EQ(calls, 2);
}

}  // namespace
