/*
 * Runs a loading screen through three clips, with one timer that stands for the end of whichever
 * clip is current. PlayAnimation records the name and starts the timer; when it ends,
 * OnAnimationTimerDone compares the name and calls the step that follows. Hiding waits in a
 * routine until enough cycles have been counted.
 */
#include "ui/flow/loading/AnimatedLoadingScreen.h"

#include "engine/animation/clips/ClipPlayer.h"

using namespace Engine;

ENGINE_CLASS(AnimatedLoadingScreen, LoadingScreen);

void AnimatedLoadingScreen::Describe(Fields<AnimatedLoadingScreen>& fields) {
    fields.Optional("m_ShowAnimation", &AnimatedLoadingScreen::m_ShowAnimation);
    fields.Optional("m_HideAnimation", &AnimatedLoadingScreen::m_HideAnimation);
    fields.Optional("m_LoopingAnimation", &AnimatedLoadingScreen::m_LoopingAnimation);
    fields.Optional("m_MinimumLoops", &AnimatedLoadingScreen::m_MinimumLoops);
}

void AnimatedLoadingScreen::Awake() {
    LoadingScreen::Awake();
    m_Animation = GetComponentInChildren<ClipPlayer>();
    if (!m_Animation) {
        Log::Warning(
            "Make sure to add an animation player in loading screen hierarchy unless the animation is a "
            "state-machine animation which is not supported in this script");
    }
    m_AnimationTimer.SetIsHandlingPauseManager(true);
    m_AnimationTimer.m_OnDone.Add(this, &AnimatedLoadingScreen::OnAnimationTimerDone);
}

void AnimatedLoadingScreen::OnDestroy() {
    LoadingScreen::OnDestroy();
    m_AnimationTimer.m_OnDone.RemoveAll(this);
    m_AnimationTimer.Stop();
    StopAllRoutines();
}

void AnimatedLoadingScreen::StartShowSequence() {
    LoadingScreen::StartShowSequence();
    // The count starts again with each show, so the minimum holds for every appearance.
    m_NumberOfLoops = 0;
}

void AnimatedLoadingScreen::OnShown() {
    LoadingScreen::OnShown();
    PlayAnimation(m_LoopingAnimation);
    SetIsBusy(false);
}

Routine AnimatedLoadingScreen::HideAfterLoops() {
    while (m_NumberOfLoops < m_MinimumLoops) co_await WaitForNextFrame();
    OnHidingSequenceStarted();
}

void AnimatedLoadingScreen::PlayAnimation(const std::string& animationName) {
    const bool plays = m_Animation && m_Animation->Play(animationName);
    // The name has to be set before the timer starts, since OnAnimationTimerDone reads it. A clip
    // that cannot play gets 0 seconds.
    m_CurrentAnimation = animationName;
    m_AnimationTimer.Start(plays ? m_Animation->PlayTime(animationName) : 0.0f);
}

void AnimatedLoadingScreen::OnAnimationTimerDone() {
    // The three names have to differ, because equal names take the first branch that matches.
    if (m_CurrentAnimation == m_ShowAnimation) {
        OnShown();
    } else if (m_CurrentAnimation == m_HideAnimation) {
        OnHidden();
    } else if (m_CurrentAnimation == m_LoopingAnimation) {
        OnCycle();
    }
}

void AnimatedLoadingScreen::OnCycle() {
    ++m_NumberOfLoops;
    // Only the timer restarts here; the clip is not played again.
    m_AnimationTimer.Restart();
}
