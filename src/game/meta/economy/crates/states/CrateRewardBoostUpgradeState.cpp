/*
 * Presents the power-up of the current crate: Introduce brings its tab in and starts the upgrade,
 * whose callback starts Dismiss, which plays the outro and ends the state. The level was already
 * raised by the grant, so the tab is first put back to its previous state. The steps are timed by
 * fixed delays and the lengths of the two timelines. A crate without a power-up is done at once.
 */
#include "game/meta/economy/crates/states/CrateRewardBoostUpgradeState.h"

#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/base/Format.h"
#include "game/meta/economy/crates/CrateRewardContext.h"
#include "game/meta/economy/powerups/BoostTab.h"
#include "game/meta/economy/powerups/BoostTexts.h"
#include "game/player/boosts/BoostDataManager.h"
#include "media/audio/AudioManager.h"
#include "persistence/save/SaveManager.h"
#include "platform/localization/Localization.h"
#include "presentation/effects/text/TextOutline.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;

ENGINE_CLASS(CrateRewardBoostUpgradeState, CrateRewardIconSequenceState);

void CrateRewardBoostUpgradeState::Describe(Fields<CrateRewardBoostUpgradeState>& fields) {
    fields.Required("m_BoostTab", &CrateRewardBoostUpgradeState::m_BoostTab);
    fields.Required("m_SubTitle", &CrateRewardBoostUpgradeState::m_SubTitle);
    fields.Required("m_Description", &CrateRewardBoostUpgradeState::m_Description);
    fields.Optional("m_SubTitleGlow", &CrateRewardBoostUpgradeState::m_SubTitleGlow);
    fields.Required("m_Director", &CrateRewardBoostUpgradeState::m_Director);
    fields.Required("m_IntroSequence", &CrateRewardBoostUpgradeState::m_IntroSequence);
    fields.Required("m_OutroSequence", &CrateRewardBoostUpgradeState::m_OutroSequence);
    fields.Optional("m_SlideInSFX", &CrateRewardBoostUpgradeState::m_SlideInSFX);
}

void CrateRewardBoostUpgradeState::OnBegin() {
    CrateRewardIconSequenceState::OnBegin();
    PlayCrateAnimation();
    m_Boost = RewardContext()->RewardInfo().Upgrade;
    m_Level = BoostDataManager::Instance()->PickupLevel(m_Boost);
    // Leaves before Introduce, so no text appears and no description is marked as seen.
    if (m_Boost == ePickup::NONE) return SetIsDone(true);
    StartRoutine(Introduce());
}

Routine CrateRewardBoostUpgradeState::Introduce() {
    co_await WaitForSeconds(INTRO_DELAY);
    m_BoostTab->GetGameObject()->SetActive(true);
    m_BoostTab->Init(m_Boost, m_Level, nullptr, false);
    // m_Level is already the new level; without this call the tab would show the result before the
    // upgrade plays.
    m_BoostTab->ShowPreviousState();
    ShowTexts();
    m_Director->Play(m_IntroSequence);
    if (m_SlideInSFX) AudioManager::Instance()->PlayUISFX(m_SlideInSFX);

    // Waits out the timeline by its length. With an intro of 1 second, the upgrade starts about
    // 1.75 seconds after OnBegin: 0.25 before the intro, 1 for it and 0.5 after it.
    co_await WaitForSeconds(m_IntroSequence->Duration());
    if (m_SubTitleGlow) m_SubTitleGlow->Render();
    co_await WaitForSeconds(UPGRADE_DELAY);
    m_BoostTab->BeginUpgradeSequence({this, [this] { StartRoutine(Dismiss()); }});
}

Routine CrateRewardBoostUpgradeState::Dismiss() {
    co_await WaitForSeconds(OUTRO_DELAY);
    m_Director->Play(m_OutroSequence);
    ShowCurrencyCounters();
    // With an outro of 1 second, the burst comes 1.25 seconds after the outro starts, and the
    // state ends half a second later.
    co_await WaitForSeconds(m_OutroSequence->Duration() + BOOST_TO_BAR_DELAY);
    m_BoostTab->PlayBurst(true);
    m_BoostTab->PlayTrail(false);
    co_await WaitForSeconds(END_DELAY);
    SetIsDone(true);
}

/// A power-up is explained only the first time that a crate brings it.
void CrateRewardBoostUpgradeState::ShowTexts() {
    m_SubTitle->GetGameObject()->SetActive(true);
    // The level is the one after the grant, so 1 means that the power-up has just been gained.
    m_SubTitle->UpdateText(Tavix::Localization::GetText(m_Level == 1 ? UNLOCK_TEXT_FORMAT : UPGRADE_TEXT_FORMAT));

    const std::string seenKey = Format(HAS_SEEN_DESCRIPTION, EnumName(m_Boost));
    if (SaveManager::Instance()->Load(seenKey, false)) {
        m_Description->UpdateText("");
        m_Description->GetGameObject()->SetActive(false);
        return;
    }
    // Marked as the text appears, not when the state ends, so a skipped presentation counts as
    // seen too.
    SaveManager::Instance()->Save(seenKey, true);
    m_Description->GetGameObject()->SetActive(true);
    m_Description->UpdateText(BoostTexts::Description(m_Boost));
}

void CrateRewardBoostUpgradeState::StopStateSequences() {
    CrateRewardIconSequenceState::StopStateSequences();
    // The tab runs a sequence of its own, which has to be stopped separately.
    m_BoostTab->KillSequence();
}

void CrateRewardBoostUpgradeState::OnEnd() {
    // Runs for a crate without a power-up as well, where these objects were not shown by this
    // state.
    m_SubTitle->GetGameObject()->SetActive(false);
    m_Description->GetGameObject()->SetActive(false);
    m_BoostTab->GetGameObject()->SetActive(false);
    CrateRewardIconSequenceState::OnEnd();
}
