/*
 * Declares a loading screen whose base steps are overridden to play clips, so that the end of a
 * clip, not the call itself, leads to the next step.
 */
#pragma once

#include "core/time/Timer.h"
#include "ui/flow/loading/LoadingScreen.h"

namespace Engine {
class ClipPlayer;
}

/// Plays a clip to appear, one over and over while the game loads, and one to go. A missing clip is passed over.
class AnimatedLoadingScreen : public LoadingScreen {
public:
    static void Describe(Engine::Fields<AnimatedLoadingScreen>& fields);

protected:
    void Awake() override;
    void OnDestroy() override;
    // The clip timer advances here; an override that leaves this out would stall the sequence.
    void Update() override { m_AnimationTimer.Update(); }

    void StartShowSequence() override;
    void OnShowSequenceStarted() override { PlayAnimation(m_ShowAnimation); }
    void OnShown() override;
    // The hide clip does not start here but in the routine, after the minimum number of loops.
    void StartHideSequence() override { StartRoutine(HideAfterLoops()); }
    void OnHidingSequenceStarted() override { PlayAnimation(m_HideAnimation); }
    void OnHidden() override {
        LoadingScreen::OnHidden();
        SetIsBusy(false);
    }

    virtual void PlayAnimation(const std::string& animationName);
    virtual void OnAnimationTimerDone();
    virtual void OnCycle();

private:
    Engine::Routine HideAfterLoops();

    std::string m_ShowAnimation = "Start";
    std::string m_HideAnimation = "End";
    std::string m_LoopingAnimation = "Cycle";
    int m_MinimumLoops = 1;

    Engine::Ref<Engine::ClipPlayer> m_Animation;
    Timer m_AnimationTimer;
    // Tells OnAnimationTimerDone which clip the timer was measuring.
    std::string m_CurrentAnimation;
    int m_NumberOfLoops = 0;
};
