#pragma once

#include "game/meta/economy/crates/states/CrateRewardIconSequenceState.h"

/// The icons fly into the navigation bar's counters.
class CrateRewardAddCurrencyState final : public CrateRewardIconSequenceState {
public:
    /// Between the starts of two icons' flights.
    static constexpr float ADD_CURRENCY_DELAY = 0.1f;
    /// From the last arrival to the end of the state.
    static constexpr float END_STATE_DELAY = 0.6f;

    CrateRewardAddCurrencyState() : CrateRewardIconSequenceState(eCrateRewardStateId::ADD_CURRENCY_STATE) {}

    void OnBegin() override;

private:
    void OnCountersShown();
    Engine::Routine FlyIcons();
    void OnIconArrived(Icon icon);
};
