#pragma once

#include "game/meta/economy/crates/states/CrateRewardIconSequenceState.h"

/// The icons fly into the navigation bar's counters.
class CrateRewardAddCurrencyState final : public CrateRewardIconSequenceState {
public:
    CrateRewardAddCurrencyState() : CrateRewardIconSequenceState(eCrateRewardStateId::ADD_CURRENCY_STATE) {}

    void OnBegin() override;

private:
    void OnCountersShown();
    Engine::Routine FlyIcons();
    void OnIconArrived(Icon icon);
};
