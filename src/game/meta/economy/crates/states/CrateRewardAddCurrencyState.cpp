/*
 * Sends the reward icons to the counters, starting them only once the counters are reported as
 * shown, and ends the state a moment after OnIconArrived has taken the last icon out of
 * m_AnimatingIcons.
 */
#include "game/meta/economy/crates/states/CrateRewardAddCurrencyState.h"

#include "game/meta/economy/crates/CrateRewardContext.h"
#include "game/meta/economy/crates/FreeCrateCurrencyRewardIcon.h"

using namespace Engine;

ENGINE_CLASS(CrateRewardAddCurrencyState, CrateRewardIconSequenceState);

void CrateRewardAddCurrencyState::OnBegin() {
    CrateRewardIconSequenceState::OnBegin();
    PlayCrateAnimation();
    for (const Icon& icon : RewardContext()->ActiveRewardIcons()) icon->InitializeAddCurrencySequence();
    ShowCurrencyCounters({this, &CrateRewardAddCurrencyState::OnCountersShown});
}

void CrateRewardAddCurrencyState::OnCountersShown() {
    // The callback may come after the state has ended, and must then start nothing.
    if (!IsRunning()) return;
    m_AnimatingIcons = RewardContext()->ActiveRewardIcons();
    if (m_AnimatingIcons.empty()) return SetIsDone(true);
    StartRoutine(FlyIcons());
}

Routine CrateRewardAddCurrencyState::FlyIcons() {
    float delay = 0;
    for (const Icon& icon : m_AnimatingIcons) {
        icon->SetActiveSequenceDone({this, &CrateRewardAddCurrencyState::OnIconArrived});
        icon->BeginAddCurrencySequence(delay);
        // Three icons get delays of 0, 0.1 and 0.2 seconds, so their flights overlap instead of
        // queueing.
        delay += ADD_CURRENCY_DELAY;
    }
    co_await WaitForIcons();
    co_await WaitForSeconds(END_STATE_DELAY);
    SetIsDone(true);
}

void CrateRewardAddCurrencyState::OnIconArrived(Icon icon) {
    RewardContext()->OnRewardIconSequenceComplete(icon);
    OnIconDone(icon);
}
