/*
 * Opens the crate and takes each icon through two phases, its reveal and then the showing of its
 * amount. OnIconRevealed replaces the icon's done callback between them, so an icon leaves
 * m_AnimatingIcons only after both, and RevealIcons ends the state when none is left.
 */
#include "game/meta/economy/crates/states/CrateRewardOpeningState.h"

#include "engine/animation/timeline/TimelineDirector.h"
#include "game/meta/economy/crates/CrateRewardContext.h"
#include "game/meta/economy/crates/FreeCrateCurrencyRewardIcon.h"

using namespace Engine;

ENGINE_CLASS(CrateRewardOpeningState, CrateRewardIconSequenceState);

void CrateRewardOpeningState::Describe(Fields<CrateRewardOpeningState>& fields) {
    fields.Optional("m_IntroTextTimeline", &CrateRewardOpeningState::m_IntroTextTimeline);
    fields.Optional("m_HideSequence", &CrateRewardOpeningState::m_HideSequence);
}

void CrateRewardOpeningState::OnBegin() {
    CrateRewardIconSequenceState::OnBegin();
    PlayCrateAnimation();
    PlaySequence(m_IntroTextTimeline, m_HideSequence);
    StartRoutine(RevealIcons());
}

Routine CrateRewardOpeningState::RevealIcons() {
    m_AnimatingIcons = RewardContext()->ActiveRewardIcons();
    float delay = 0;
    for (const Icon& icon : m_AnimatingIcons) {
        icon->InitializeRevealSequence();
        icon->SetActiveSequenceDone({this, &CrateRewardOpeningState::OnIconRevealed});
        icon->BeginRevealSequence(delay);
        // Three icons start at 0, 0.5 and 1 second.
        delay += SEQUENCE_DELAY;
    }
    co_await WaitForIcons();
    SetIsDone(true);
}

void CrateRewardOpeningState::OnIconRevealed(Icon icon) {
    ShowCurrencyCounters();
    icon->InitializeShowRewardAmountSequence();
    icon->SetActiveSequenceDone({this, &CrateRewardOpeningState::OnIconDone});
    // Needs no delay of its own, because the reveals already spread the icons out.
    icon->BeginShowRewardAmount(0);
}
