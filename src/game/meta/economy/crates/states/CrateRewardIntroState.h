/*
 * Plays the title's sequence beside the crate's animation and ends by itself, with each of the
 * title's parts optional.
 */
#pragma once

#include "game/meta/economy/crates/states/CrateRewardState.h"

namespace Engine {
class TimelineAsset;
class TimelineDirector;
}  // namespace Engine
class TextOutline;

/// The title comes in.
class CrateRewardIntroState final : public CrateRewardState {
public:
    static void Describe(Engine::Fields<CrateRewardIntroState>& fields);

    CrateRewardIntroState() : CrateRewardState(eCrateRewardStateId::INTRO_STATE) {}

    void OnBegin() override;

private:
    // Marks the state as done in its last step, with or without a title to show.
    Engine::Routine ShowTitle();

    Engine::Ref<Engine::TimelineDirector> m_IntroTextTimeline;
    Engine::Ref<Engine::TimelineAsset> m_IntroTextSequence;
    Engine::Ref<TextOutline> m_TextOutline;
};
