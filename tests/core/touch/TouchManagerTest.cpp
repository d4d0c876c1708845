/*
 * Drives the touch manager with simulated fingers and a mouse and checks which components hear
 * what, and in which order. Each target is a probe with a collider and a touch component that
 * reports back to it; the probe writes every callback into one string, which the tests compare.
 * Input is only queued by the feed, so a step must follow before anything is heard. The cases
 * cover priority and depth, blocking, several fingers, cancelling, and components that vanish
 * during a press.
 */
#include "core/touch/TouchManager.h"

#include "core/touch/ButtonComponent.h"
#include "core/touch/DraggableComponent.h"
#include "core/touch/SliderComponent.h"
#include "core/touch/TouchableComponent.h"
#include "engine/input/InputFeed.h"
#include "support/EngineTest.h"

using namespace Engine;
using Priority = TouchHandler::Priority;

namespace {

// The camera looks at the world's origin here, where the targets stand. Judging by the drag test
// 96 pixels make one unit, so a box of size 2 reaches 96 pixels to each side and the corner lies
// well outside it.
constexpr Vector2 kCentre{270, 480};
constexpr Vector2 kCorner{10, 10};

class TouchProbe final : public Component, public IButton, public ITouchable {
public:
    bool OnButtonDown() override { return Hear("down"); }
    void OnButtonUp() override { Hear("up"); }
    void OnButtonFire() override {
        Hear("fire");
        // Destroys the component while it is still inside its own callback, which the manager has
        // to survive.
        if (dropsItselfOnFire) touch.reset();
    }
    void OnButtonCancel() override { Hear("cancel"); }
    bool OnTouchBegan(const TouchEvent&) override { return Hear("began"); }
    void OnTouchMoved(const TouchEvent&) override { Hear("moved"); }
    void OnTouchEnded(const TouchEvent&) override { Hear("ended"); }

    std::unique_ptr<BaseTouchComponent> touch;
    std::string heard;
    bool accepts = true;
    bool dropsItselfOnFire = false;

private:
    // The returned value is the probe's answer to a press: true claims the touch, false declines
    // it.
    bool Hear(const std::string& what) {
        heard += (heard.empty() ? "" : " ") + what;
        return accepts;
    }
};
ENGINE_CLASS(TouchProbe, Component);

class TouchManagerTest : public EngineTest {
protected:
    TouchManagerTest() {
        // Seen from z = -10, a target with a smaller z is nearer.
        Make("{tag: MainCamera, position: [0, 0, -10], Camera: {}}");
        TouchManager::PrewarmInstance();
    }

    template <class Kind = ButtonComponent, class... Args>
    Ref<TouchProbe> Target(Priority priority, float z, Args... args) {
        const auto probe =
            Make<TouchProbe>(fmt::format("{{position: [0, 0, {}], BoxCollider2D: {{size: 2}}, TouchProbe: {{}}}}", z));
        // The component keeps reporting to the probe it is built on, and the probe owns it, so
        // both go together.
        probe->touch = std::make_unique<Kind>(*probe, args...);
        probe->touch->RegisterTouchComponent(priority);
        return probe;
    }

    void Land(int finger = 0) {
        InputFeed::Current().FingerDown(finger, kCentre);
        Step();
    }
    void Move(Vector2 position) {
        InputFeed::Current().FingerMove(0, position);
        Step();
    }
    void Lift(int finger = 0, Vector2 position = kCentre) {
        InputFeed::Current().FingerUp(finger, position);
        Step(2);
    }
    void Tap() {
        Land();
        Lift();
    }
};

TEST_F(TouchManagerTest, PriorityBeatsDepthAndOnlyAClaimSwallows) {
    const auto nearest = Target(Priority::Lowest, -5);
    const auto behind = Target(Priority::Interface6, 2);
    const auto inFront = Target(Priority::Interface6, 1);
    const auto declining = Target(Priority::Critical, 3);
    // Built with false it does not claim the touch, even though its callback returns true, so the
    // lower priorities still get their turn.
    const auto watching = Target<TouchableComponent>(Priority::Interface1, 4, false);
    declining->accepts = false;
    Tap();
    EXPECT_EQ(declining->heard, "down");
    EXPECT_EQ(watching->heard, "began ended");
    // Of two targets with the same priority the nearer one, at z 1, wins. Its claim ends the
    // search before the one at z 2 and before the lowest priority, which is nearest of all at z
    // -5.
    EXPECT_EQ(inFront->heard, "down fire");
    EXPECT_EQ(behind->heard + nearest->heard, "");
}

TEST_F(TouchManagerTest, TheMouseIsAFinger) {
    const auto button = Target(Priority::Lowest, 0);
    for (const Vector2& release : {kCentre, kCorner}) {
        InputFeed::Current().MouseMove(kCentre);
        InputFeed::Current().MouseButton(0, true);
        Step(2);
        InputFeed::Current().MouseMove(release);
        Step();
        InputFeed::Current().MouseButton(0, false);
        Step(2);
    }
    // Letting go over the button fires it; letting go in the corner gives up and cancel instead.
    EXPECT_EQ(button->heard, "down fire down up cancel");
}

TEST_F(TouchManagerTest, ABlockerAndTheFilterShieldAButton) {
    const auto button = Target(Priority::Lowest, -5);
    Make("{BoxCollider: {size: [20, 20, 1]}, TouchBlocker: {}}");
    Step();
    Tap();
    // The blocker stands at z 0, behind the button at -5, and still keeps the touch from it: depth
    // does not help against it.
    EXPECT_EQ(button->heard, "");

    // A handler on the allowed list is reached in spite of the blocker.
    TouchManager::Instance()->AddToAllowableTouches(button->touch->getTouchHandler());
    Tap();
    EXPECT_EQ(button->heard, "down fire");
}

TEST_F(TouchManagerTest, ASecondFingerCountsOnlyWithMultiTouch) {
    const auto button = Target(Priority::Lowest, 0);
    const auto pressWithTwo = [&] {
        Land(0);
        Land(1);
        Lift(0);
        Lift(1);
        // Hands over the log and empties it, so that each round is compared on its own.
        return std::exchange(button->heard, "");
    };
    EXPECT_EQ(pressWithTwo(), "down fire");
    button->touch->getTouchHandler()->m_HandleMultipleTouch = true;
    // Both landings are heard, but the two lifts give a single fire.
    EXPECT_EQ(pressWithTwo(), "down down fire");
    button->touch->getTouchHandler()->m_CancelPreviousTouches = true;
    // Now the second landing cancels the first finger's press before it begins its own.
    EXPECT_EQ(pressWithTwo(), "down cancel down fire");
}

TEST_F(TouchManagerTest, APressIsCancelledByTravelAndBySwitchingOff) {
    const auto button = Target(Priority::Lowest, 0);
    static_cast<ButtonComponent&>(*button->touch).m_CancelThreshold = 20;
    Land();
    Move(kCentre + Vector2(10, 0));
    Move(kCentre + Vector2(25, 0));
    Lift();
    // A travel of 10 stays within the threshold of 20 and 25 exceeds it. After the cancel the lift
    // brings up but no fire.
    EXPECT_EQ(std::exchange(button->heard, ""), "down down cancel up");

    Land();
    TouchManager::Instance()->SetIsHandlingTouches(false);
    Lift();
    // Switching off cancels the press at once, so the later lift finds nothing to end.
    EXPECT_EQ(button->heard, "down cancel");
}

TEST_F(TouchManagerTest, AButtonMayGoAwayUnderAFinger) {
    const auto button = Target(Priority::Lowest, 0);
    Land();
    button->touch->UnregisterTouchComponent();
    Step();
    Lift();

    button->touch->RegisterTouchComponent();
    button->dropsItselfOnFire = true;
    Tap();
    Tap();
    // The first down belongs to the press that was unregistered, which ends without up or cancel.
    // The first tap adds down and fire, and the second is unheard because the component is gone.
    EXPECT_EQ(button->heard, "down down fire");
}

TEST_F(TouchManagerTest, ASliderFollowsOneFingerAtATime) {
    const auto slider = Target<SliderComponent>(Priority::Lowest, 0);
    slider->touch->getTouchHandler()->m_HandleMultipleTouch = true;
    Land(0);
    Land(1);
    Lift(1);
    Lift(0);
    // The handler allows several fingers, but the slider stays with one, so there is a single pair
    // of calls.
    EXPECT_EQ(slider->heard, "began ended");
}

TEST_F(TouchManagerTest, ADraggedObjectKeepsToItsAxis) {
    const auto knob = Target<DraggableComponent>(Priority::Lowest, 3);
    static_cast<DraggableComponent&>(*knob->touch).SetAxis(DraggableComponent::eDragAxis::X_AXIS);
    Land();
    Move(kCentre + Vector2(96, 96));
    // The finger moves 96 pixels on both axes, one unit each; only x follows, while y and the
    // depth of 3 stay.
    EXPECT_LT(glm::distance(knob->GetTransform()->Position(), Vector3(1, 0, 3)), 0.001f);
}

}  // namespace
