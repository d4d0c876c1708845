/*
 * Declares the state that counts the run's bonuses on the icons, adding a caption to the icon
 * handling it inherits.
 */
#pragma once

#include "game/meta/economy/crates/states/CrateRewardIconSequenceState.h"

namespace Engine {
class AudioClip;
class TimelineAsset;
class TimelineDirector;
}  // namespace Engine
class TextOutline;

/// What the run collected is counted on top of the crate's own amounts.
class CrateRewardRunBonusState final : public CrateRewardIconSequenceState {
public:
    static constexpr const char* NUMBERS_TALLY_LOOPING_SFX_KEY = "RunBonusNumbersTally";

    static void Describe(Engine::Fields<CrateRewardRunBonusState>& fields);

    CrateRewardRunBonusState()
        : CrateRewardIconSequenceState(eCrateRewardStateId::RUN_BONUS_STATE, NUMBERS_TALLY_LOOPING_SFX_KEY) {}

    void OnBegin() override;
    void StopStateSequences() override;

private:
    Engine::Routine AddBonuses();

    // Holds the caption; its active flag also tells AddBonuses whether there is a caption to hide.
    Engine::Ref<Engine::GameObject> m_BonusTextAnchor;
    Engine::Ref<TextOutline> m_TextGlow;
    Engine::Ref<Engine::TimelineDirector> m_BonusTextTimeline;
    // Its duration is how long the icons wait before they count. Without it or the timeline they
    // start at once.
    Engine::Ref<Engine::TimelineAsset> m_ShowBonusTextSequence;
    Engine::Ref<Engine::TimelineAsset> m_HideBonusTextSequence;
    Engine::Ref<Engine::AudioClip> m_TextRevealSFX;
};
