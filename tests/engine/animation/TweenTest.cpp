/*
 * Tests for tweens, the timed changes of transforms and values. The fixture makes manual updating
 * the default, so time passes for a tween only when a test calls Advance, and the positions in
 * between can be given exactly. Completion is counted through a callback tied to the target, which
 * shows both missing and repeated calls.
 */
#include "engine/animation/tween/Tweens.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class TweenTest : public EngineTest {
protected:
    // Without this the tweens would follow the frame clock, and the amounts passed to Advance
    // would not describe their progress.
    TweenTest() { Tweens::SetDefaultUpdate(TweenUpdate::Manual); }

    static void Advance(float seconds) { Tweens::ManualUpdate(seconds, seconds); }
    // The action names the target as its owner, so the count is tied to an object that lives
    // through the test.
    Action<> Count() {
        return {m_Target, [this] { ++m_Calls; }};
    }
    float X() const { return m_Target->LocalPosition().x; }

    Ref<Transform> m_Target = GameObject::Create()->GetTransform();
    int m_Calls = 0;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (const float overshoot : {0.0f, DEFAULT_OVERSHOOT}) {
            SCOPED_TRACE(EnumName(ease));
            EXPECT_EQ(EvaluateEase(ease, 0.0f, overshoot), 0.0f);
            EXPECT_EQ(EvaluateEase(ease, 1.0f, overshoot), 1.0f);
            // Step changes in one jump, so neither closeness check can hold for it.
            if (ease == Ease::Step) continue;
            EXPECT_NEAR(EvaluateEase(ease, 0.9999f, overshoot), 1.0f, 0.02f);
            // Elastic motion is excused from the middle check only; its ends have already been
            // checked.
            if (ease == Ease::InOutElastic) continue;
            EXPECT_NEAR(EvaluateEase(ease, 0.4999f, overshoot), EvaluateEase(ease, 0.5001f, overshoot), 0.03f);
        }
    }
    // Fixes the numbering: an ease inserted earlier in the list would shift this number.
    EXPECT_EQ(static_cast<int>(Ease::InOutFlash), 35);
    // OutCubic is 1 - (1 - t)^3, so at one half it gives 1 - 0.125.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutCubic, 0.5f), 0.875f);
    // OutBack goes past its goal before settling, and at 0.58 it stands about a tenth beyond it.
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.58f), 1.1f, 0.001f);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
    const Tween tween =
        Tweens::LocalMoveX(m_Target, 0.3f, 1.0f).SetEase(Ease::Linear).SetDelay(1.0f).OnComplete(Count());
    Advance(0.5f);
    // The target is moved during the delay. The tween must start from 10.3 and not from where it
    // was created.
    m_Target->SetLocalPosition({10.3f, 7.0f, 0.0f});
    Advance(1.0f);
    // At 1.5 seconds the tween is 0.5 seconds past its delay, halfway from 10.3 to 0.3.
    EXPECT_FLOAT_EQ(X(), 5.3f);
    Advance(9.0f);
    // The second long step shows that a finished tween neither moves nor completes again. The end
    // must be exactly 0.3, without rounding left from 10.3.
    Advance(9.0f);
    EXPECT_EQ(m_Target->LocalPosition(), Vector3(0.3f, 7.0f, 0.0f));
    EXPECT_EQ(m_Calls, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, DiesWithItsOwnerOrByItsId) {
    const auto other = GameObject::Create()->GetTransform();
    Tweens::Move(other, Vectors::One, 1.0f).OnComplete(Count());
    DestroyImmediate(other->GetGameObject());
    // This tween changes no object, so its id is the only link to the target by which KillAllUnder
    // can find it.
    Tweens::Value(0.0f, 1.0f, 1.0f, [](float) {}).SetId(m_Target).OnComplete(Count());
    Tweens::KillAllUnder(m_Target->GetGameObject());
    Advance(2.0f);
    EXPECT_EQ(m_Calls, 0);

    // Kill(true) finishes the tween first: the target jumps to its end and the callback runs.
    Tweens::LocalMoveX(m_Target, 4.0f, 1.0f).OnComplete(Count()).Kill(true);
    EXPECT_EQ(X(), 4.0f);
    EXPECT_EQ(m_Calls, 1);
}

TEST_F(TweenTest, OnlyItsOwnClockMovesIt) {
    // Even a duration of zero must wait for its own clock. No manual update comes in this test, so
    // the tween is still playing at the end.
    const Tween manual = Tweens::Scale(m_Target, Vectors::Zero, 0.0f);
    const Tween scaled = Tweens::LocalMoveY(m_Target, 1.0f, 0.1f).SetUpdate(TweenUpdate::Normal);
    Tweens::LocalMoveX(m_Target, 1.0f, 0.1f).SetUpdate(TweenUpdate::Late).SetUnscaled();
    // A scale of zero stops the scaled tween, while the unscaled one is held back only by PauseAll
    // until PlayAll releases it.
    Time::SetScale(0.0f);
    Tweens::PauseAll();
    RunFor(0.5f);
    EXPECT_EQ(X(), 0.0f);
    Tweens::PlayAll();
    RunFor(0.5f);
    EXPECT_EQ(X(), 1.0f);
    EXPECT_TRUE(manual.IsPlaying() && scaled.IsPlaying());
}

TEST_F(TweenTest, ASequenceChainsItsTweensAndYoyos) {
    Tweens::NewSequence(m_Target)
        .Append(Tweens::LocalMoveX(m_Target, 4.0f, 1.0f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveX(m_Target, 2.0f, 1.0f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(Count());
    // Forward, x goes from 0 to 4 and on to 2, then the yoyo plays the same way back. Samples
    // every half second give 2, 4, 3, 2 and then 3, 4, 2, 0. The second tween must start from the
    // 4 where the first one ends.
    for (const float expected : {2.0f, 4.0f, 3.0f, 2.0f, 3.0f, 4.0f, 2.0f, 0.0f}) {
        Advance(0.5f);
        EXPECT_FLOAT_EQ(X(), expected);
    }
    // Completion belongs to the whole sequence, so two loops still count as one.
    EXPECT_EQ(m_Calls, 1);
}

TEST_F(TweenTest, OverlappingPunchesAndShakesLeaveNoDrift) {
    Tweens::PunchScale(m_Target, Vectors::One, 0.3f, 2, 0.25f);
    Advance(0.1f);
    EXPECT_NEAR(m_Target->LocalScale().x, 2.0f, 0.001f);
    // The shake starts while the punch has the scale at 2. If it took that for its resting scale,
    // the target would end up enlarged.
    Tweens::ShakeScale(m_Target, 0.3f, 0.5f, 100);
    Advance(0.1f);
    EXPECT_NE(m_Target->LocalScale(), Vectors::One);
    Advance(1.0f);
    EXPECT_EQ(m_Target->LocalScale(), Vectors::One);
}

TEST_F(TweenTest, PathsKeepAnEvenPaceAndTurnsTakeTheShortWay) {
    m_Target->SetLocalAngle(350.0f);
    Tweens::LocalRotate(m_Target, {0.0f, 0.0f, 30.0f}, 1.0f).SetEase(Ease::Linear);
    Tweens::LocalPath(m_Target, {{1.0f, 0.0f, 0.0f}, {1.0f, 3.0f, 0.0f}}, 1.0f).SetEase(Ease::Linear);
    Advance(0.5f);
    // The path starts at the target's own position and is 1 + 3 = 4 units long. Half the time
    // covers 2 units, which is 1 unit into the second leg, although the legs differ in length.
    EXPECT_EQ(m_Target->LocalPosition(), Vector3(1.0f, 1.0f, 0.0f));
    // From 350 to 30 the short way is 40 degrees through zero, so halfway is 10. Plain
    // interpolation would give 190.
    EXPECT_NEAR(m_Target->LocalAngle(), 10.0f, 0.01f);
}

}  // namespace
