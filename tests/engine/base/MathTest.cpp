/*
 * Checks rotations, damped motion, curves, gradients and random numbers at the points where such
 * math tends to go wrong: at poles, beyond the end keys and at range limits. The tests are
 * independent of each other.
 */
#include <gmock/gmock.h>

#include "engine/base/Curve.h"
#include "engine/base/Gradient.h"
#include "engine/base/Random.h"

namespace Engine {
namespace {

TEST(MathTest, EulerAnglesSurviveTheRoundTrip) {
    // The last set looks straight along the vertical, where turns about y and z fall together. The
    // split is not unique there, and the round trip has to put it all into y.
    for (const Vector3& angles : {Vector3(0, 0, 0), {0, 0, 270}, {0, 180, 30}, {20, 300, 100}, {90, 40, 0}}) {
        EXPECT_LT(glm::distance(Quaternions::ToEuler(Quaternions::Euler(angles)), angles), 0.05f) << angles.y;
    }
    // Between opposite directions any perpendicular axis would do. That Forward stays put pins the
    // choice to the forward axis.
    const Quaternion reversal = Quaternions::FromToRotation(Vectors::Up, Vectors::Down);
    EXPECT_TRUE(Vectors::Approximately(reversal * Vectors::Forward, Vectors::Forward));
}

TEST(MathTest, SpringArrivesWithoutOvershoot) {
    float position = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        // The velocity is updated through its reference and has to be kept between calls. 120
        // frames make 2 seconds, ten times the smoothing time.
        position = Mathf::SmoothDamp(position, 10.0f, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(position, 10.0f);
    }
    EXPECT_NEAR(position, 10.0f, 0.01f);
}

TEST(MathTest, CurvesAndGradientsHoldOutsideTheirKeys) {
    const AnimationCurve line = AnimationCurve::Linear(1, 10, 3, 20);
    EXPECT_FLOAT_EQ(line.Evaluate(0), 10);
    // 1.5 is a quarter of the way from 1 to 3, so the value is 10 + 0.25 * 10.
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(9), 20);
    // An infinite tangent leaving a key makes a step: the value 1 holds until the next key is
    // reached.
    EXPECT_FLOAT_EQ(AnimationCurve({{0, 1, 0, Mathf::Infinity}, {1, 5}}).Evaluate(0.9f), 1);

    const Gradient fade = Gradient::Between(Color::White, Color::Clear);
    EXPECT_EQ(fade.Evaluate(0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(fade.Evaluate(2.0f), Color::Clear);
}

TEST(RandomTest, CoversItsRangeAndRepeatsFromASavedState) {
    std::set<int> seen;
    // The upper bound is left out: -1, 0 and 1 can come, 2 cannot. With 200 draws, missing one of
    // the three by chance is next to impossible.
    for (int draw = 0; draw < 200; ++draw) seen.insert(Random::Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));

    const Random::State state = Random::GetState();
    const float first = Random::Value01();
    Random::SetState(state);
    EXPECT_EQ(Random::Value01(), first);
}

}  // namespace
}  // namespace Engine
