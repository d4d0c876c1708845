#pragma once

#include "game/meta/economy/crates/states/CrateRewardIconSequenceState.h"
#include "game/meta/economy/heroes/CarUtilities.h"

namespace Engine {
class AudioClip;
class TimelineAsset;
class TimelineDirector;
}  // namespace Engine
namespace TavixStudios::Velkar::MainMenu {
class BoostTab;
}
using TavixStudios::Velkar::MainMenu::BoostTab;
class BoundedText;
class TextOutline;

/// A crate's power-up slides in and gains its level.
class CrateRewardBoostUpgradeState final : public CrateRewardIconSequenceState {
public:
    static constexpr float INTRO_DELAY = 0.25f;
    static constexpr float UPGRADE_DELAY = 0.5f;
    static constexpr float OUTRO_DELAY = 2.5f;
    static constexpr float BOOST_TO_BAR_DELAY = 0.25f;
    static constexpr float END_DELAY = 0.5f;
    static constexpr const char* UNLOCK_TEXT_FORMAT = "CRATE_BOOST_UNLOCKED";
    static constexpr const char* UPGRADE_TEXT_FORMAT = "CRATE_BOOST_UPGRADE";
    /// The saved flag of a power-up whose description a crate has shown.
    static constexpr const char* HAS_SEEN_DESCRIPTION = "{0}_HasSeenBoostDescription";

    static void Describe(Engine::Fields<CrateRewardBoostUpgradeState>& fields);

    CrateRewardBoostUpgradeState() : CrateRewardIconSequenceState(eCrateRewardStateId::BOOST_UPGRADE_STATE) {}

    void OnBegin() override;
    void OnEnd() override;
    void StopStateSequences() override;

private:
    Engine::Routine Introduce();
    Engine::Routine Dismiss();
    void ShowTexts();

    Engine::Ref<BoostTab> m_BoostTab;
    Engine::Ref<BoundedText> m_SubTitle;
    Engine::Ref<BoundedText> m_Description;
    Engine::Ref<TextOutline> m_SubTitleGlow;
    Engine::Ref<Engine::TimelineDirector> m_Director;
    Engine::Ref<Engine::TimelineAsset> m_IntroSequence;
    Engine::Ref<Engine::TimelineAsset> m_OutroSequence;
    Engine::Ref<Engine::AudioClip> m_SlideInSFX;
    ePickup m_Boost = ePickup::NONE;
    int m_Level = 0;  // the new one: the crate's upgrade is granted before it is shown
};
