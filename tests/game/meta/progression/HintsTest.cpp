/*
 * Exercises the tutorial hints: pulses that swell a control, the guide that picks which control to
 * pulse, the finger warning and the pointing hand. Each test builds its objects from markup or a
 * shipped prefab, then runs frames and reads scale, position, angle or alpha, since that is where
 * a hint shows. Many checks come in pairs, one that nothing happens before a time and one that it
 * happens soon after, so the durations in the markup and those in the tests belong together.
 */
#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/scene/Layers.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/progression/tutorial/hints/FingerWarningPopup.h"
#include "game/meta/progression/tutorial/hints/FingerWarningTextColorChanger.h"
#include "game/meta/progression/tutorial/hints/HandHint.h"
#include "game/meta/progression/tutorial/hints/HintGuide.h"
#include "game/meta/progression/tutorial/hints/InactivityPulseHint.h"
#include "game/meta/progression/tutorial/hints/PulseHint.h"
#include "game/player/car/ViewportTouchHandler.h"
#include "presentation/sprites/TavixSprite.h"
#include "support/EngineTest.h"
#include "ui/widgets/scrolling/ScrollItemController.h"

using namespace Engine;

namespace {

using Hints = EngineTest;

TEST_F(Hints, AnIdleHintPulsesOnlyOnceStartedAndLeavesTheScaleAsItWas) {
    const auto hint = Make<InactivityPulseHint>(
        "{scale: 2, PulseHint: {m_Axis: Y_ONLY}, InactivityPulseHint: {m_Hint: ., m_TimeBeforePulse: 1}}");
    const auto isSwollen = [&] { return hint->GetTransform()->LocalScale().y > 2.05f; };
    // Three seconds are well past the one second of inactivity, so it is the missing StartHint
    // that keeps the hint still.
    EXPECT_FALSE(RunUntil(isSwollen, 3));
    hint->StartHint(false);
    EXPECT_TRUE(RunUntil(isSwollen, 2));
    // The axis is Y_ONLY, so x keeps the authored 2 even while y is swollen.
    EXPECT_EQ(hint->GetTransform()->LocalScale().x, 2);
    hint->StopHint();
    EXPECT_FALSE(RunUntil(isSwollen, 3));
    EXPECT_EQ(hint->GetTransform()->LocalScale().y, 2);
}

// The run's multiplier may be turned off by its owner before the pulse has had a frame of its own.
TEST_F(Hints, APulseTurnedOffBeforeItsFirstFrameKeepsItsAuthoredScale) {
    const auto hint = Make<PulseHint>("{scale: 2, PulseHint: {}}");
    hint->TurnOff();
    // The authored scale is 2 so that a reset to a plain 1 would be noticed.
    EXPECT_EQ(hint->GetTransform()->LocalScale(), Vector3(2, 2, 2));
}

TEST_F(Hints, ARepeatingPulseWaitsItsDelayThenSwellsAndRestsInTurn) {
    const auto hint = Make<PulseHint>("{PulseHint: {m_StartTurnedOn: true, m_StartDelay: 2}}");
    const auto scale = [&] { return hint->GetTransform()->LocalScale(); };
    const auto isSwollen = [&] { return scale().x > 1.001f; };
    EXPECT_FALSE(RunUntil(isSwollen, 1.9f));
    EXPECT_TRUE(RunUntil(isSwollen, 0.2f));
    EXPECT_FALSE(hint->IsPlaying());  // the repeating pulse is not a single one

    float highest = 0;
    // The comma makes the condition record the peak and then return false, so the run lasts the
    // full 3.8 seconds.
    RunUntil([&] { return highest = std::max(highest, scale().y), false; }, 3.8f);
    EXPECT_NEAR(highest, 1.1f, 0.002f);
    EXPECT_EQ(scale(), Vector3(1, 1, 1));  // 3.75 s after it began: rests for 10 s
    // Counted from the start of the pulse, the rest ends at about 13.75 s. 3.8 + 9.8 = 13.6 is
    // still inside it, and the 0.4 s of the next line go past it.
    EXPECT_FALSE(RunUntil(isSwollen, 9.8f));
    EXPECT_TRUE(RunUntil(isSwollen, 0.4f));

    hint->TurnOff();
    EXPECT_EQ(scale(), Vector3(1, 1, 1));
    // 15 seconds are longer than the 10 second rest, so a pulse that was still scheduled would
    // show.
    EXPECT_FALSE(RunUntil(isSwollen, 15));
}

TEST_F(Hints, TheArrowHintedIsTheShorterWayToTheFirstUnlockedHero) {
    using enum HintGuide::eHintButton;
    struct Case {
        int containers, current, target;
        HintGuide::eHintButton arrow;
    };
    // In the counts beside the cases, left is current minus target, or 0 when the target lies
    // ahead, and right is the way forward, wrapping at the number of containers. From 4 to 0 over
    // five containers that is 4 against 1, so right wins; from 1 to 3 it is 0 against 2, so left
    // does.
    for (const Case& c : {
             Case{5, 4, 0, RightArrow},                            // left 4, right 1 round the end
             Case{5, 4, 3, LeftArrow},                             // left 1, right 4
             Case{5, 1, 3, LeftArrow},                             // ahead: left 0, right 2
             Case{5, 2, 0, LeftArrow},                             // left 2, right 3: three heroes in five containers
             Case{1, 0, 0, LeftArrow}, Case{3, 2, 0, RightArrow},  // left 2, right 1
         }) {
        EXPECT_EQ(HintGuide::ArrowTowards(c.containers, c.current, c.target), c.arrow)
            << c.containers << " containers, from " << c.current << " to " << c.target;
    }
}

// Steps are counted over the carousel's cards, fewer here than the heroes.
TEST_F(Hints, TheGuideCountsItsStepsOverTheCarouselsCards) {
    PlayerCarsDataManager::Instance()->UnlockCar(eCars::ZARVO, false);
    // Play, Left and Right carry the same hint with the same 0.5 second wait, so which of them
    // swells depends on the guide alone. Five heroes share three containers, which makes the two
    // counts differ.
    const auto screen = Make(R"(
children:
  Carousel:
    ScrollItemController: {m_InitialScrollData: ./Heroes, m_BeginClippingPoint: ./Begin, m_EndClippingPoint: ./End,
                           m_NbItemContainer: 3, m_FixedColliderSize: [1, 1], m_FixedPadding: 450,
                           m_UseFixedSpacing: true, m_SnapItems: true, m_FirstItemAtBegin: false, m_IsLoopable: true}
    children:
      Begin: {position: [-900, 0]}
      End: {position: [900, 0]}
      Heroes:
        CharacterSelectScroller: {m_SortComponentList: false}
        children:
          Zarvo: {extends: Prefabs/CharacterSelect/HeroCard, with: {hero: ZARVO, name: Zarvo, index: 0, ramp: ColorRamp_ZarvoTitle}}
          Brenta: {extends: Prefabs/CharacterSelect/HeroCard, with: {hero: BRENTA, name: Brenta, index: 1, ramp: ColorRamp_StealthZarvoTitle}}
          Braxor: {extends: Prefabs/CharacterSelect/HeroCard, with: {hero: BRAXOR, name: Braxor, index: 2, ramp: ColorRamp_BraxorTitle}}
          Wenna: {extends: Prefabs/CharacterSelect/HeroCard, with: {hero: WENNA, name: Wenna, index: 3, ramp: ColorRamp_WennaTitle}}
          Kestrow: {extends: Prefabs/CharacterSelect/HeroCard, with: {hero: KESTROW, name: Kestrow, index: 4, ramp: ColorRamp_KestrowTitle}}
  Play: {PulseHint: {}, InactivityPulseHint: {m_Hint: ., m_TimeBeforePulse: 0.5}}
  Left: {PulseHint: {}, InactivityPulseHint: {m_Hint: ., m_TimeBeforePulse: 0.5}}
  Right: {PulseHint: {}, InactivityPulseHint: {m_Hint: ., m_TimeBeforePulse: 0.5}}
  Guide: {HintGuide: {m_ScrollItemController: ../Carousel, m_ActionPulseHint: ../Play, m_LeftArrow: ../Left,
                      m_RightArrow: ../Right}}
)");
    Step();
    const auto find = [&](std::string_view name) { return screen->GetTransform()->Find(name); };
    const auto guide = find("Guide")->GetGameObject()->GetComponent<HintGuide>();
    const auto carousel = find("Carousel")->GetGameObject()->GetComponent<ScrollItemController>();
    // These asserts hold the setup in place: with as many containers as heroes, the arrow expected
    // below would be the other one.
    ASSERT_EQ(carousel->GetScrollData()->Count(), 5);
    ASSERT_EQ(carousel->ContainerCount(), 3);
    ASSERT_EQ(guide->GetCharacterScrollerIndex(eCars::ZARVO, -1), 0);
    // Starting from the last hero tells the two counts apart. From 4 to 0 over five the right
    // arrow would be hinted, as in the table of the test above; over the three containers it is
    // the left one.
    carousel->SnapToItem(4);
    Step();
    ASSERT_EQ(carousel->CurrentDataItemIndex(), 4);
    guide->SetHint(eCars::KESTROW);  // locked
    const auto swells = [&](std::string_view name) { return find(name)->LocalScale().x > 1.02f; };
    // Stops at the first control to swell, whichever it is, so the three checks after it show
    // which one the guide chose. 1.5 seconds leave ample room after the 0.5 second wait.
    EXPECT_TRUE(RunUntil([&] { return swells("Left") || swells("Right") || swells("Play"); }, 1.5f));
    EXPECT_TRUE(swells("Left")) << "over three cards neither way reaches the first hero";
    EXPECT_FALSE(swells("Right"));
    EXPECT_FALSE(swells("Play"));
}

TEST_F(Hints, TheFingerWarningsTextStartsShrunkAwayAndOnTheInterfaceLayer) {
    // The root and the text are both authored on the Default layer, so the UI layer found at the
    // end must have been set at run time.
    const auto warning = Make(R"(
layer: Default
FingerWarningTextColorChanger: {m_AnimatedObject: ./Sign, m_TextMesh: ./Sign/Text, m_TextOutline: ./Sign/Text/Glow}
children:
  Sign:
    children:
      Text:
        extends: Prefabs/Interface/Label
        layer: Default
        children: {Glow: {extends: Prefabs/Widgets/TextGlow}}
)");
    const auto sign = warning->GetTransform()->Find("Sign");
    Step();
    // The sign still has its full size after the first frame; it is shrunk within the next two.
    // Merging these steps would lose that order.
    EXPECT_EQ(sign->LocalScale(), Vector3(1.0f));
    Step(2);
    EXPECT_EQ(sign->LocalScale(), Vector3(0.0f));
    EXPECT_EQ(Layers::NameOf(sign->Find("Text")->GetGameObject()->Layer()), "UI");
}

// The shipped warning over a hero and its touch handler; the finger goes high, where the hero cannot follow it, or low.
class FingerWarning : public EngineTest {
protected:
    // The warning finds the touch handler and the hero by relative path, and the lookups below use
    // the same child names, so a renamed child has to be changed in both places. The hero serves
    // as both movement controller and car.
    FingerWarning() {
        const auto root = Make(R"(
children:
  Cameras: {extends: Prefabs/Run/Cameras}
  Player: {extends: Prefabs/Run/Player, children: {Hero: {PlayerMovementController: {m_CamerasController: /Cameras}}}}
  Warning:
    extends: Prefabs/Hints/FingerWarning
    FingerWarningPopup: {m_TouchHandler: ../Player/Touch, m_PlayerMovementController: ../Player/Hero, m_PlayerCar: ../Player/Hero}
)");
        touch = root->GetTransform()->Find("Player/Touch")->GetComponent<ViewportTouchHandler>();
        warning = root->GetTransform()->Find("Warning")->GetComponent<FingerWarningPopup>();
        sign = warning->GetTransform()->Find("Sign");
    }
    // One touch is enough: the warning stays up over the following frames until FingerIn reports
    // another.
    void FingerOut() { touch->HandleTouch({300, 5000}); }
    void FingerIn() { touch->HandleTouch({300, 10}); }
    // Zero while the warning is at rest and 1 once the intro has played; the tests read it as
    // whether the warning is shown.
    float Scale() const { return sign->LocalScale().x; }
    /// Whether the idle animation moves the arrows over the next frames.
    bool Idles() {
        // Calling this moves time on by three frames, which counts towards any timing around it.
        // The comparison is exact, so arrows that are held must not drift at all.
        const float before = sign->Find("Left")->LocalPosition().y;
        Step(3);
        return sign->Find("Left")->LocalPosition().y != before;
    }

    Ref<ViewportTouchHandler> touch;
    Ref<FingerWarningPopup> warning;
    Ref<Transform> sign;
};

// Each animation's end, keyed on the warning by the animation itself, moves it on: intro to idle, idle round again,
// outro to rest, ready for the next departure.
TEST_F(FingerWarning, EachAnimationsEndMovesTheWarningOn) {
    RunFor(0.5f);
    EXPECT_EQ(Scale(), 0) << "no finger, no warning";
    FingerOut();
    RunFor(0.4f);
    EXPECT_EQ(Scale(), 1);
    EXPECT_TRUE(Idles()) << "the intro's end starts the idle";
    RunFor(1.5f);
    EXPECT_TRUE(Idles()) << "the idle's end plays it again";

    FingerIn();
    RunFor(0.4f);
    EXPECT_EQ(Scale(), 0);
    // Sent as soon as the outro has brought the scale to 0, to show that the warning can start
    // over without a longer wait.
    FingerOut();
    EXPECT_TRUE(RunUntil([&] { return Scale() == 1; }, 0.5f)) << "the outro's end lets the next departure warn";
}

// Half grown when the finger comes back, it backs out from there rather than from full size.
TEST_F(FingerWarning, AFingerBackDuringTheIntroBacksOutFromWhereItHadCome) {
    const auto directors = warning->GetComponents<TimelineDirector>();  // intro, idle, outro
    FingerOut();
    RunFor(0.1f);
    const float reached = directors[0]->Time();
    // Guards the comparison below: with the intro barely begun, an outro starting from zero would
    // pass as well.
    ASSERT_GT(reached, 0.05f);
    FingerIn();
    Step();
    ASSERT_TRUE(directors[2]->IsPlaying());
    // The tolerance leaves room for the frame stepped since the intro's time was read.
    EXPECT_NEAR(directors[2]->Time(), reached, 0.02f);
}

TEST_F(FingerWarning, APauseHoldsTheAnimationUntilResumed) {
    warning->Pause(true);  // at rest: nothing to hold
    FingerOut();
    RunFor(0.4f);
    // Second pause without a resume in between. Pauses are not counted, as the single Pause(false)
    // below sets the arrows moving again. The pause at rest did not stop the intro either, or
    // there would be no idle to resume.
    warning->Pause(true);
    EXPECT_FALSE(Idles());
    RunFor(1);
    // Looks again after a second, in case the animation is held only for the first frames.
    EXPECT_FALSE(Idles());
    warning->Pause(false);
    EXPECT_TRUE(Idles());
}

// The hand keeps real time in slow motion; a cleared hint never reports its end, and every hint leaves the hand at
// rest where it ended, upright, its ripple untouched by the fades.
TEST_F(Hints, TheHandSwipesInRealTimeAndRestsWhereEachHintEnds) {
    using TavixStudios::Velkar::Hints::HandHint;
    // A default angle of 30 instead of 0 lets the checks tell a hand put back to its own angle
    // from one that was merely reset.
    const auto hand = Make<HandHint>("extends: Prefabs/Hints/Hand\nHandHint: {m_DefaultAngle: 30}");
    RunFor(0.1f);
    hand->InitInGame();
    const auto sprite = [&](const char* name) { return hand->GetTransform()->Find(name)->GetComponent<TavixSprite>(); };
    const auto ripple = sprite("Visual/Root/Hand_cirle");
    const auto finger = sprite("Visual/Root/Hand");
    const auto position = [&] { return hand->GetTransform()->Position(); };
    // At rest the finger is fully faded out, the position is exactly the expected one and the
    // angle is back at the default of 30. The hand's object stays where it is, so the next hint
    // can start from there.
    const auto rests = [&](Vector3 at) {
        return finger->Alpha() == 0 && position() == at && std::abs(hand->GetTransform()->Angle() - 30) < 0.01f;
    };

    // At a twentieth of normal speed a one second swipe would take 20 seconds, far beyond the 2.5
    // allowed below.
    Time::SetScale(0.05f);
    int swipes = 0;
    hand->PlaySwipe({0, 0, 0}, {300, 0, 0}, 1.0f, {hand, [&] { ++swipes; }});
    EXPECT_TRUE(RunUntil([&] { return swipes == 1; }, 2.5f)) << "in real time";
    EXPECT_TRUE(rests({300, 0, 0}));

    hand->PlaySwipe({-200, 0, 0}, 1.0f, {hand, [&] { ++swipes; }});
    RunFor(0.4f);
    // Cleared 0.4 seconds into a one second swipe, the hand must still come to rest at the
    // position that the swipe was given.
    hand->ClearHint();
    EXPECT_TRUE(RunUntil([&] { return rests({-200, 0, 0}); }, 1));
    // Runs past the moment at which the swipe would have ended, so a late callback would be
    // counted.
    RunFor(2);
    EXPECT_EQ(swipes, 1) << "a cleared hint does not report its end";

    hand->PlayLoopingPoint(0.0f, {hand, [&] { ++swipes; }});
    RunFor(5);
    EXPECT_EQ(finger->Alpha(), 1) << "it points until it is cleared";
    // Replaces the looping point without a ClearHint. The count checked at the end of this block
    // shows that the interrupted loop does not report either.
    hand->PlayEmphasis({50, 50, 0}, 0.5f, nullptr);
    RunFor(0.2f);
    EXPECT_EQ(hand->GetTransform()->Angle(), HandHint::EMPHASIS_ROTATION.z);
    // Early in the emphasis the hand is tilted and, along x, not yet beyond its starting offset
    // from the target; only later does it settle on the point itself.
    EXPECT_LE(position().x, 50 + HandHint::EMPHASIS_START_OFFSET.x);
    EXPECT_TRUE(RunUntil([&] { return rests({50, 50, 0}); }, 1.5f));
    EXPECT_EQ(swipes, 1);

    // Takes no position, so it points from where the emphasis left the hand, at 50, 50.
    hand->PlaySinglePoint();
    EXPECT_TRUE(RunUntil([&] { return finger->Alpha() == 1; }, 0.5f));
    EXPECT_TRUE(RunUntil([&] { return rests({50, 50, 0}); }, 1.5f));
    // A value that is neither hidden nor opaque, so that a fade reaching the ripple in either
    // direction would change it.
    ripple->SetAlpha(0.4f);
    hand->ClearHint();
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(ripple->Alpha(), 0.4f) << "the ripple is the clips' own";
}

}  // namespace
