/*
 * Picks the icons that have a bonus, shows a caption and then lets those icons count their bonuses
 * side by side. OnBegin fills the inherited m_AnimatingIcons and starts AddBonuses, which waits
 * first for the caption and then for the icons before it marks the state done. Without a bonus the
 * state is done at once.
 */
#include "game/meta/economy/crates/states/CrateRewardRunBonusState.h"

#include "engine/animation/timeline/TimelineDirector.h"
#include "game/meta/economy/crates/CrateRewardContext.h"
#include "game/meta/economy/crates/FreeCrateCurrencyRewardIcon.h"
#include "media/audio/AudioManager.h"
#include "presentation/effects/text/TextOutline.h"

using namespace Engine;

ENGINE_CLASS(CrateRewardRunBonusState, CrateRewardIconSequenceState);

void CrateRewardRunBonusState::Describe(Fields<CrateRewardRunBonusState>& fields) {
    fields.Required("m_BonusTextAnchor", &CrateRewardRunBonusState::m_BonusTextAnchor);
    fields.Optional("m_TextGlow", &CrateRewardRunBonusState::m_TextGlow);
    fields.Optional("m_BonusTextTimeline", &CrateRewardRunBonusState::m_BonusTextTimeline);
    fields.Optional("m_ShowBonusTextSequence", &CrateRewardRunBonusState::m_ShowBonusTextSequence);
    fields.Optional("m_HideBonusTextSequence", &CrateRewardRunBonusState::m_HideBonusTextSequence);
    fields.Optional("m_TextRevealSFX", &CrateRewardRunBonusState::m_TextRevealSFX);
}

void CrateRewardRunBonusState::OnBegin() {
    CrateRewardIconSequenceState::OnBegin();
    PlayCrateAnimation();
    m_AnimatingIcons = RewardContext()->ActiveRewardIcons();
    // With bonuses of 5, 0 and 12, two icons stay in the list.
    std::erase_if(m_AnimatingIcons, [](Icon icon) { return icon->BonusAmount() <= 0; });

    if (m_AnimatingIcons.empty()) {
        m_BonusTextAnchor->SetActive(false);
        return SetIsDone(true);
    }
    StartRoutine(AddBonuses());
}

Routine CrateRewardRunBonusState::AddBonuses() {
    if (m_BonusTextTimeline && m_ShowBonusTextSequence) {
        m_BonusTextAnchor->SetActive(true);
        m_BonusTextTimeline->Play(m_ShowBonusTextSequence);
        if (m_TextRevealSFX) AudioManager::Instance()->PlayUISFX(m_TextRevealSFX);
        co_await WaitForSeconds(m_ShowBonusTextSequence->Duration());
    }
    if (m_TextGlow) m_TextGlow->Render();
    for (const Icon& icon : RewardContext()->ActiveRewardIcons())
        icon->SetStartPosition(icon->GetTransform()->Position());
    for (const Icon& icon : m_AnimatingIcons) {
        icon->InitializeShowBonusAmountSequence();
        // Set before the sequence begins, so that its end cannot come before the callback is in
        // place.
        icon->SetActiveSequenceDone({this, &CrateRewardRunBonusState::OnIconDone});
        icon->BeginShowBonusAmount();
    }
    co_await WaitForIcons();
    // The state is done as soon as the hiding starts; it does not wait for that sequence to end.
    if (m_BonusTextAnchor->IsActiveSelf()) PlaySequence(m_BonusTextTimeline, m_HideBonusTextSequence);
    SetIsDone(true);
}

// Hiding the anchor also keeps AddBonuses, should it still get that far, from playing the hide
// sequence.
void CrateRewardRunBonusState::StopStateSequences() {
    CrateRewardIconSequenceState::StopStateSequences();
    m_BonusTextAnchor->SetActive(false);
}
