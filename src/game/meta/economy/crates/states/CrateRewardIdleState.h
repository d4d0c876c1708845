#pragma once

#include "game/meta/economy/crates/states/CrateRewardState.h"

namespace Engine {
class TimelineAsset;
class TimelineDirector;
}  // namespace Engine

/// The crate waits for the player's tap.
class CrateRewardIdleState final : public CrateRewardState {
public:
    static void Describe(Engine::Fields<CrateRewardIdleState>& fields);

    CrateRewardIdleState() : CrateRewardState(eCrateRewardStateId::IDLE_STATE) {}

    void OnBegin() override;
    void OnEnd() override;

private:
    Engine::Routine AskForTap();

    Engine::Ref<Engine::TimelineDirector> m_TapTextTimeline;
    Engine::Ref<Engine::TimelineAsset> m_IntroTextSequence;
    Engine::Ref<Engine::TimelineAsset> m_OutroTextSequence;
    bool m_IsTextShown = false;
};
