/*
 * Shows the boss's name and target score as a banner, and runs a two-part alert once that score is
 * reached. OnBossTargetScoreReached plays the first timeline; Update plays the exit timeline when
 * the first has keyed its flag and an intro sequence has started. That start is heard from one of
 * two panels, the villain's in the tutorial's first loop and the boss panel otherwise.
 */
#include "game/enemies/announcements/BossPanelHandler.h"

#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/base/Format.h"
#include "game/enemies/announcements/GravokDialoguePanel.h"
#include "game/enemies/announcements/InGameInfoPanel.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/meta/navigation/PersistentObjectManager.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/run/score/ScoreConfig.h"
#include "platform/localization/Localization.h"
#include "platform/localization/service/ILocalizationService.h"

using namespace Engine;
using TavixStudios::Velkar::FTUX::FTUXManager;

ENGINE_CLASS(BossPanelHandler, Component);

void BossPanelHandler::Describe(Fields<BossPanelHandler>& fields) {
    fields.Required("m_BossPanel", &BossPanelHandler::m_BossPanel);
    fields.Required("m_BossScoreReachedPlayable", &BossPanelHandler::m_BossScoreReachedPlayable);
    fields.Required("m_BossScoreReachedExitPlayable", &BossPanelHandler::m_BossScoreReachedExitPlayable);
    fields.Optional("m_HasFinishPlayingBossApproch", &BossPanelHandler::m_HasFinishPlayingBossApproch);
}

void BossPanelHandler::Awake() {
    if (FTUXManager::Instance()->IsFirstLoop()) {
        m_GravokPanel = PersistentObjectManager::Instance()->GravokDialoguePanel();
        m_GravokPanel->m_OnIntroSequenceStart.Add(this, &BossPanelHandler::OnBossIntroSequenceStart);
    } else {
        m_BossPanel->m_OnIntroSequenceStart.Add(this, &BossPanelHandler::OnBossIntroSequenceStart);
    }
}

void BossPanelHandler::OnDestroy() {
    if (!m_BossPanel) return;
    const auto tutorial = FTUXManager::Instance();
    if (tutorial && tutorial->IsFirstLoop() && m_GravokPanel) {
        m_GravokPanel->m_OnIntroSequenceStart.Remove(this, &BossPanelHandler::OnBossIntroSequenceStart);
    } else {
        m_BossPanel->m_OnIntroSequenceStart.Remove(this, &BossPanelHandler::OnBossIntroSequenceStart);
    }
}

// The two conditions may come true in either order, so they are polled. The done flag makes the
// exit play once.
void BossPanelHandler::Update() {
    if (m_IsApprochSequenceDone || !m_HasFinishPlayingBossApproch || !m_HasShownBossPanelIncoming) return;
    m_IsApprochSequenceDone = true;
    m_BossScoreReachedExitPlayable->Play();
}

void BossPanelHandler::ShowCurrentBossPanel(float delay) {
    // The first-loop test returns before the flag is set, so a call made then does not use up the
    // one showing.
    if (m_HasShownBossPanelOnGameStart || FTUXManager::Instance()->IsFirstLoop()) return;
    m_HasShownBossPanelOnGameStart = true;

    const auto boss = BossDataManager::Instance()->GetActiveBoss();
    if (!boss || !Tavix::Localization::Services::ILocalizationService::Find()) return;
    // On the scale on which the score is shown.
    const auto points = std::int64_t{boss->Points()} * ConfigLoader::Instance()->GetScoreConfig()->ScoreFactor();
    const std::string goal =
        Format(Tavix::Localization::GetText("PAYOFF_TOREACH_AT"), boss->LocalizedBossName(), " ", points);
    // No callback is passed, since nothing here waits for the banner to end.
    m_BossPanel->BeginIntroductionSequence(boss->BossName(), goal, nullptr, delay);
}

void BossPanelHandler::OnBossTargetScoreReached() {
    m_BossScoreReachedPlayable->Play();
}
