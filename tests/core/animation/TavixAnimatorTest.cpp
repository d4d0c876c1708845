/*
 * Checks how the animator starts, fades, queues, loops and ends clips, and what it tells others
 * about it. Each test plays small clips on an object with one child, Root, and reads two results:
 * where Root stands, and a diary of notifications and callbacks in the order they came. The clips
 * key different axes, so a fade shows the outgoing clip in x and the incoming one in y.
 */
#include "core/animation/TavixAnimator.h"
#include "core/observer/Observer.h"
#include "core/observer/sNotification.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace TavixStudios::TavixAnimations;

namespace {

class Diary final : public Observer {
public:
    void OnNotify(Ref<ISubject>, const Value& args) override {
        const auto& notification = args.As<sNotification>();
        // A start is written "+Run", an end "-Run", and the clip's own callback "(Run)". The
        // second argument of the notification is the clip's name.
        text +=
            (notification.Key == TavixAnimator::ON_PLAY_ANIMATION ? "+" : "-") + notification.args->at(1).ToString();
    }
    void OnClipEnded(const std::string& name) { text += "(" + name + ")"; }

    std::string text;
};

class TavixAnimatorTest : public EngineTest {
protected:
    TavixAnimatorTest() { m_Animator->RegisterObserver(m_Diary); }

    Action<const std::string&> Noted() const { return {m_Diary, &Diary::OnClipEnded}; }
    Vector3 Position() const { return m_Object->GetTransform()->Find("Root")->LocalPosition(); }

    Ref<GameObject> m_Object = Make(R"(
TavixAnimator: {}
Animator:
  controller:
    slots: 2
    Idle: {length: 0.5}
    Run: {"Root:position.x": {0: 0, 1: 10}}
    Jump: {"Root:position.y": {0: 4, 1: 4}}
children:
  Root: {})");
    // Members are initialized in the order they are declared, so the object must stay above the
    // two that are taken from it, and all three are ready when the constructor registers the
    // diary.
    Ref<TavixAnimator> m_Animator = m_Object->GetComponent<TavixAnimator>();
    Ref<Diary> m_Diary = m_Object->AddComponent<Diary>();
};

TEST_F(TavixAnimatorTest, AnInterruptedClipIsReportedAndWhatItKeyedFadesToRest) {
    m_Animator->Play("Run", {.clipEndedCallback = Noted()});
    RunFor(0.5f);
    // Run is cut off at x = 5. Halfway through the fade x is 5 * 0.5 = 2.5, on its way to rest and
    // not further along the clip, and y is 4 * 0.5 = 2.
    m_Animator->Play("Jump", {.crossFade = true, .crossFadeDuration = 0.5f});
    RunFor(0.25f);
    EXPECT_NEAR(Position().x, 2.5f, 0.3f);
    EXPECT_NEAR(Position().y, 2.0f, 0.3f);
    RunFor(1.0f);
    EXPECT_EQ(Position(), Vector3(0.0f, 4.0f, 0.0f));
    EXPECT_EQ(m_Diary->text, "+Run(Run)-Run+Jump-Jump");
    EXPECT_FALSE(m_Animator->IsPlaying());
}

TEST_F(TavixAnimatorTest, ALoopKeepsItsPaceUntilSomethingIsQueued) {
    m_Animator->SetPlayAutomatically(false);
    m_Animator->Play("Run",
                     {.crossFade = true, .speed = 3.1f, .wrapMode = WrapMode::Loop, .clipEndedCallback = Noted()});
    Step();
    // At speed 3.1 this is 15.5 rounds, which puts x at 5 again. Time lost at each turn of the
    // loop would add up and show here.
    RunFor(5.0f);
    EXPECT_NEAR(Position().x, 5.0f, 0.6f);
    m_Animator->Play("Jump", {.queue = true, .wrapMode = WrapMode::ClampForever});
    m_Animator->Play("Idle", {.queue = true});
    RunFor(2.0f);
    EXPECT_EQ(m_Diary->text, "+Run(Run)-Run+Jump-Jump");
}

TEST_F(TavixAnimatorTest, PingPongRunsBackAndForth) {
    m_Animator->Play("Run", {.wrapMode = WrapMode::PingPong});
    // The clip is 1 s long, so 1.25 s is a quarter of the way back, x = 7.5, and 2.25 s a quarter
    // into the third leg, x = 2.5.
    RunFor(1.25f);
    EXPECT_NEAR(Position().x, 7.5f, 0.4f);
    RunFor(1.0f);
    EXPECT_NEAR(Position().x, 2.5f, 0.4f);
    EXPECT_GT(m_Animator->Speed(), 0.0f);
}

TEST_F(TavixAnimatorTest, WhatACallbackStartsPlaysBeforeTheIdleReturns) {
    m_Animator->SetIdleAnimations({"Idle"});
    // The callback runs while Run is ending. Jump, started there, must win over the idle clip,
    // which gets its turn only when Jump has ended too.
    m_Animator->Play("Run", {.clipEndedCallback = {m_Diary, [this](const std::string&) { m_Animator->Play("Jump"); }}});
    RunFor(1.5f);
    EXPECT_TRUE(m_Animator->IsPlaying("Jump"));
    m_Animator->PauseAnimation();
    // Longer than the whole clip: Jump would be over if the pause didn't hold it.
    RunFor(2.0f);
    m_Animator->ResumeAnimation();
    RunFor(0.25f);
    EXPECT_TRUE(m_Animator->IsPlaying("Jump"));
    RunFor(2.0f);
    EXPECT_EQ(m_Diary->text, "+Run-Run+Jump-Jump+Idle");
}

TEST_F(TavixAnimatorTest, AnObjectBackFromAPoolIsAtRest) {
    m_Animator->Play("Jump");
    Step();
    // Switching the object off ends Jump, hence the "-Jump", and Root is back from y = 4 when it
    // is switched on again.
    m_Object->SetActive(false);
    m_Animator->Play("Nothing");
    m_Object->SetActive(true);
    Step();
    EXPECT_EQ(Position(), Vectors::Zero);
    EXPECT_EQ(m_Diary->text, "+Jump-Jump");
}

/// Answers the start of one animation by playing another.
class Interrupter final : public Observer {
public:
    void OnNotify(Ref<ISubject> subject, const Value& args) override {
        const auto& notification = args.As<sNotification>();
        // This runs inside the call that plays Jump, so Idle starts before that call has finished.
        // Idle's own start doesn't match, which ends the recursion.
        if (notification.Key == TavixAnimator::ON_PLAY_ANIMATION && notification.args->at(1).ToString() == "Jump")
            subject.As<TavixAnimator>()->Play("Idle");
    }
};

TEST_F(TavixAnimatorTest, AFadeThatAnObserverInterruptsStillEndsWhereTheAnimatorSays) {
    m_Animator->RegisterObserver(m_Object->AddComponent<Interrupter>());
    m_Animator->Play("Jump", {.crossFade = true});
    RunFor(0.3f);
    EXPECT_TRUE(m_Animator->IsPlaying(m_Animator->CurrentAnimation()));
}

TEST_F(TavixAnimatorTest, ARuntimeClipTakesTheLowestFreeSlot) {
    std::vector<Owned<AnimationClip>> clips;
    for (const char* name : {"A", "B", "C"}) clips.emplace_back(Create<AnimationClip>())->SetName(name);
    m_Animator->AddAnimationClip(clips[0]);
    m_Animator->AddAnimationClip(clips[1]);
    // The controller has two slots, taken by A and B. Removing A frees number 0, which the third
    // clip gets, while B keeps its place. With both taken again, adding A is refused.
    m_Animator->RemoveAnimationClip("A");
    m_Animator->PlayAnimationClip(clips[2], {}, true);
    EXPECT_EQ(m_Animator->CurrentAnimation(), "Custom000");
    EXPECT_EQ(m_Animator->GetAnimationClip("B"), clips[1]);
    m_Animator->AddAnimationClip(clips[0]);
    EXPECT_FALSE(m_Animator->HasAnimation("A"));
}

}  // namespace
