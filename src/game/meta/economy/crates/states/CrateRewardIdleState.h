/*
 * Keeps a crate idle beneath a text that appears after a delay, holding what the begin, stop and
 * end hooks share: the pending routine, the text's flag and the object's two positions.
 */
#pragma once

#include "game/meta/economy/crates/states/CrateRewardState.h"

namespace Engine {
class TimelineAsset;
class TimelineDirector;
}  // namespace Engine
class LocalizedText;

/// The crate waits for the player's tap.
class CrateRewardIdleState final : public CrateRewardState {
public:
    /// Where the state's object waits, below the screen, until its text is due.
    static constexpr float OFFSCREEN_POS = -512.0f;
    // Seconds from OnBegin to the text, and also to the base class's own OnBegin.
    static constexpr float TEXT_SHOW_DELAY = 0.5f;

    static void Describe(Engine::Fields<CrateRewardIdleState>& fields);

    CrateRewardIdleState() : CrateRewardState(eCrateRewardStateId::IDLE_STATE) {}

    void OnBegin() override;
    void OnEnd() override;
    void StopStateSequences() override;

private:
    void Awake() override;
    Engine::Routine AskForTap();

    Engine::Ref<Engine::TimelineDirector> m_TapTextTimeline;
    Engine::Ref<Engine::TimelineAsset> m_IntroTextSequence;
    Engine::Ref<Engine::TimelineAsset> m_OutroTextSequence;
    Engine::Ref<Engine::TimelineAsset> m_HiddenTextSequence;
    Engine::Ref<LocalizedText> m_Text;
    Engine::Vector3 m_InitialPosition{0.0f};
    Engine::Vector3 m_OffscreenPosition{0.0f};
    // Kept so that StopStateSequences can stop AskForTap.
    Engine::RoutineHandle m_PendingText;
    // Set when the text comes up and cleared by OnEnd, which uses it to decide on the outro.
    bool m_IsTextShown = false;
};
