/*
 * Drives the shared TimeScaler frame by frame and reads back the engine's global scale and fixed
 * step. A request eases the scale over unscaled seconds, jumps at once when its duration is zero,
 * or is held off by a lock. The last test measures timers against a stopped clock.
 */
#include "game/foundation/time/TimeScaler.h"

#include "core/time/VelkarTimer.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace {

namespace Time = Engine::Time;
using TimeScalerTest = EngineTest;

TEST_F(TimeScalerTest, LerpsInRealTimeWithTheFixedStepInProportion) {
    const float baseStep = Time::FixedDeltaTime();
    const auto scaler = TimeScaler::Instance();
    int doneCount = 0;
    scaler->SetTargetTimeScale(0.5f, 1.0f, false, {scaler, [&] { ++doneCount; }});
    // Thirty frames are half of the one second asked for, so the scale stands halfway from 1 to
    // 0.5.
    Step(30);
    EXPECT_NEAR(Time::Scale(), 0.75f, 0.001f);
    EXPECT_NEAR(Time::FixedDeltaTime(), 0.75f * baseStep, 0.0001f);
    EXPECT_TRUE(scaler->IsLerping());
    EXPECT_EQ(doneCount, 0);

    Step(40);
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_EQ(doneCount, 1);

    Engine::DestroyImmediate(scaler);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(Time::FixedDeltaTime(), baseStep);
}

TEST_F(TimeScalerTest, ALockedPauseHoldsAndKeepsAFixedStepAboveZero) {
    const auto scaler = TimeScaler::Instance();
    scaler->SetTargetTimeScale(0.0f, 0.25f, true);
    // The first request holds the lock, so this instant return to 1 changes nothing.
    scaler->SetTargetTimeScale(1.0f, 0.0f);
    Step(20);
    EXPECT_EQ(Time::Scale(), 0.0f);
    EXPECT_GE(Time::FixedDeltaTime(), 0.0001f);

    scaler->UnlockTimeScale();
    scaler->SetTargetTimeScale(1.0f);
    EXPECT_TRUE(scaler->IsNormalSpeed());
    Step(61);
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(TimeScalerTest, AnInstantRequestNeverCallsBack) {
    TimeScaler::Instance()->SetTargetTimeScale(0.3f, 0.0f, false, [] { ADD_FAILURE(); });
    EXPECT_EQ(Time::Scale(), 0.3f);
    Step(2);
}

TEST_F(TimeScalerTest, OnlyUnscaledTimersRunInAPauseAndAtTheirOwnSpeed) {
    VelkarTimer scaled(1.0f, true);
    VelkarTimer hurried(1.0f, false);
    hurried.SetLocalScale(2.0f);
    scaled.Start();
    hurried.Start();
    TimeScaler::Instance()->SetTargetTimeScale(0.0f, 0.0f);
    // At local speed 2, 31 frames count as 62, just over the 60 that make one second.
    for (int frame = 0; frame < 31; ++frame) {
        Step();
        scaled.Update();
        hurried.Update();
    }
    EXPECT_EQ(scaled.TimeLeft(), 1.0f);
    EXPECT_TRUE(hurried.IsDone());
}

}  // namespace
