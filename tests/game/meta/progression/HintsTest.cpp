#include "game/meta/progression/tutorial/hints/InactivityPulseHint.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using Hints = EngineTest;

TEST_F(Hints, AnIdleHintPulsesOnlyOnceStartedAndLeavesTheScaleAsItWas) {
    const auto hint = Make<InactivityPulseHint>(
        "{scale: 2, PulseHint: {m_Axis: Y_ONLY}, InactivityPulseHint: {m_Hint: ., m_TimeBeforePulse: 1}}");
    const auto isSwollen = [&] { return hint->GetTransform()->LocalScale().y > 2.05f; };
    EXPECT_FALSE(RunUntil(isSwollen, 3));
    hint->StartHint(false);
    EXPECT_TRUE(RunUntil(isSwollen, 2));
    EXPECT_EQ(hint->GetTransform()->LocalScale().x, 2);
    hint->StopHint();
    EXPECT_FALSE(RunUntil(isSwollen, 3));
    EXPECT_EQ(hint->GetTransform()->LocalScale().y, 2);
}

}  // namespace
