#include "game/meta/progression/tutorial/hints/HandHint.h"
#include "game/meta/progression/tutorial/hints/InactivityPulseHint.h"
#include "presentation/sprites/TavixSprite.h"
#include "support/EngineTest.h"

using namespace Engine;
using TavixStudios::Velkar::Hints::HandHint;

namespace {

using Hints = EngineTest;

TEST_F(Hints, TheHandSwipesInRealTimeAndAClearedSwipeTellsNobody) {
    const auto hand = Make<HandHint>("extends: Prefabs/Hints/Hand");
    const auto sprite = hand->GetTransform()->Find("HANDPATH")->GetComponent<TavixSprite>();
    int finished = 0;
    Time::SetScale(0.05f);

    hand->PlaySwipe({0, 0, 0}, {200, 0, 0}, 1.0f, {hand, [&] { ++finished; }});
    RunFor(0.8f);
    EXPECT_EQ(sprite->Alpha(), 1.0f);
    RunFor(1.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(hand->GetTransform()->Position().x, 200);

    hand->PlaySwipe({200, 0, 0}, {0, 0, 0}, 1.0f, {hand, [&] { ++finished; }});
    RunFor(0.2f);
    hand->ClearHint();
    RunFor(3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(sprite->Alpha(), 0.0f);
}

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
