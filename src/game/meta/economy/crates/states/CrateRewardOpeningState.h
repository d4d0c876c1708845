#pragma once

#include "game/meta/economy/crates/states/CrateRewardIconSequenceState.h"

namespace Engine {
class TimelineAsset;
class TimelineDirector;
}  // namespace Engine

/// The crate opens, and its icons beam down one by one and count their amounts.
class CrateRewardOpeningState final : public CrateRewardIconSequenceState {
public:
    static constexpr const char* NUMBERS_TALLY_LOOPING_SFX_KEY = "RewardOpeningNumbersTally";

    static void Describe(Engine::Fields<CrateRewardOpeningState>& fields);

    CrateRewardOpeningState()
        : CrateRewardIconSequenceState(eCrateRewardStateId::OPENING_STATE, NUMBERS_TALLY_LOOPING_SFX_KEY) {}

    void OnBegin() override;

private:
    Engine::Routine RevealIcons();
    void OnIconRevealed(Icon icon);

    Engine::Ref<Engine::TimelineDirector> m_IntroTextTimeline;
    Engine::Ref<Engine::TimelineAsset> m_HideSequence;
};
