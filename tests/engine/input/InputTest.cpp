#include "engine/input/Input.h"

#include "engine/input/InputFeed.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class InputTest : public EngineTest {
protected:
    InputFeed& Feed() { return InputFeed::Current(); }
};

TEST_F(InputTest, AClickWithinOneFrameIsSpreadOverTwoAndSeenWhereItHappened) {
    Feed().MouseMove({10, 20});
    Feed().MouseButton(0, true);
    Feed().MouseButton(0, false);
    Feed().MouseMove({300, 300});

    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::TouchCount(), 0);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(10, 20));
    Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(300, 300));
}

TEST_F(InputTest, AFingerGoesThroughItsPhasesAndAQuickSecondTapCountsTwo) {
    Feed().FingerDown(77, {10, 10});
    Feed().FingerMove(77, {12, 10});
    Feed().FingerMove(77, {15, 14});
    Step();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(Input::Touches()[0].position, Vector2(10, 10));
    Step();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(Input::Touches()[0].deltaPosition, Vector2(5, 4));
    Step();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);

    Feed().FingerUp(77, {15, 14});
    Feed().FingerDown(77, {16, 14});
    Step();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].fingerId, 0);
    EXPECT_EQ(Input::Touches()[0].tapCount, 2);
}

TEST_F(InputTest, FingersBeyondTheLimitAreIgnoredAndReleasingAllCancelsTheRest) {
    for (int finger = 0; finger < 7; ++finger) Feed().FingerDown(finger, {finger * 50, 0});
    Feed().Key(KeyCode::Escape, true);
    Feed().ReleaseAll();
    Step();
    EXPECT_EQ(Input::TouchCount(), Input::MAX_TOUCHES);
    Step();
    EXPECT_EQ(Input::Touches().back().phase, TouchPhase::Canceled);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

    Input::SetMultiTouchEnabled(false);
    Feed().FingerDown(8, {});
    Feed().FingerDown(9, {});
    Step();
    EXPECT_EQ(Input::TouchCount(), 1);
}

}  // namespace
}  // namespace Engine
