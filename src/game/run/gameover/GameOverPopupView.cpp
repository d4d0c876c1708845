/*
 * Shows the summary of a lost run as a chain of timelines that this view advances by itself,
 * because it stops game time. Loading fills the texts from the run's data, and opening starts the
 * first timeline. When that one ends, the base view's own opening is started, and once the view is
 * open a continue may be offered, during which the summary stands still. After the last timeline a
 * timer leads to the reward step, where the run is reported and its currencies are paid or handed
 * to a popup. One flag, m_IsSummaryRunning, gates the timelines and the timer.
 */
#include "game/run/gameover/GameOverPopupView.h"

#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/base/Format.h"
#include "game/enemies/ladder/BossData.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/time/TimeScaler.h"
#include "game/meta/economy/currency/TimelineTextCounterUp.h"
#include "game/meta/economy/previews/CharacterAtlas.h"
#include "game/meta/progression/offers/UpsellController.h"
#include "game/meta/progression/profile/PlayerProfile.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/meta/telemetry/UserPropertyTracking.h"
#include "game/run/gameover/InGameTelemetryData.h"
#include "game/run/modes/GameModeController.h"
#include "game/run/score/ScoreConfig.h"
#include "media/audio/AudioManager.h"
#include "platform/localization/Localization.h"
#include "presentation/capture/PostProcessEffect.h"
#include "presentation/sprites/TavixSprite.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/localized/LocalizedText.h"

using namespace Engine;
using namespace TavixStudios::Velkar;

ENGINE_CLASS(GameOverPopupView, View);

const std::unordered_map<eCars, Vector3> GameOverPopupView::PORTRAIT_OFFSET{{eCars::KESTROW, {-37.0f, 52.0f, 0.0f}}};

// The optional panel and last line are tested in CloseBossLineGap, which leaves the layout as it
// is when either is absent.
void GameOverPopupView::Describe(Fields<GameOverPopupView>& fields) {
    fields.Required("m_Score", &GameOverPopupView::m_Score);
    fields.Required("m_DistanceText", &GameOverPopupView::m_DistanceText);
    fields.Required("m_HavocPointsText", &GameOverPopupView::m_HavocPointsText);
    fields.Required("m_SoftCurrencyEarnedText", &GameOverPopupView::m_SoftCurrencyEarnedText);
    fields.Required("m_HardCurrencyEarnedText", &GameOverPopupView::m_HardCurrencyEarnedText);
    fields.Required("m_KOdCharacterPortrait", &GameOverPopupView::m_KOdCharacterPortrait);
    fields.Required("m_KOdCharacterText", &GameOverPopupView::m_KOdCharacterText);
    fields.Required("m_BossDistanceText", &GameOverPopupView::m_BossDistanceText);
    fields.Optional("m_SummaryPanel", &GameOverPopupView::m_SummaryPanel);
    fields.Optional("m_LastLine", &GameOverPopupView::m_LastLine);
    fields.Required("m_SkipButton", &GameOverPopupView::m_SkipButton);
    fields.Required("m_DefeatSequence", &GameOverPopupView::m_DefeatSequence);
    fields.Optional("m_GameOverMusic", &GameOverPopupView::m_GameOverMusic);
    fields.Required("m_GameOverText", &GameOverPopupView::m_GameOverText);
}

void GameOverPopupView::Awake() {
    View::Awake();
    // Skipping stays off until StartOpeningSequence, so a press can't advance the sequence before
    // it has begun.
    m_SkipButton->SetEnabled(false);
    m_SkipButton->ButtonFiredResponse.Add(this, &GameOverPopupView::PlayNextAnimationInSequence);
    m_EndSceneTimer.m_OnDone.Add(this, &GameOverPopupView::GoToRewardView);
    // Android's back button would leave the summary before its currencies are paid. OnDestroy
    // turns it on again.
    FlowManager::Instance()->SetIsAndroidBackButtonEnabled(false);
}

void GameOverPopupView::OnViewLoaded(const Table& parameters) {
    View::OnViewLoaded(parameters);
    m_InGameRunData = GameOverData::From(parameters);
    // Opened without a run, the view shows the initial values of GameOverData, and the code below
    // can use the pointer without testing it.
    if (!m_InGameRunData) m_InGameRunData = std::make_shared<GameOverData>();
    m_UsedFreeContinue = parameters.Get(GameOverData::FREE_CONTINUE_USED_KEY, false);
    m_IsFirstLoopDefeat = parameters.Get(GameOverData::FIRST_LOOP_DEFEAT, false);
    if (m_IsFirstLoopDefeat) {
        m_GameOverText->SetKey(std::string(FIRST_LOOP_LOCALIZED_KEY));
        m_KOdCharacterText->GetGameObject()->SetActive(false);
    }

    const auto profile = PlayerInsights::PlayerProfile::Instance();
    // Counted as soon as the view loads, so a defeat counts even if the player then continues. A
    // victory over a boss sets the count back to 0.
    ++profile->CurrentPlayerProfile.PlayerDefeatCount;
    profile->SaveProfile();

    const std::vector<eCars>& fallen = m_InGameRunData->PreviouslyKOdCharacters;
    const eCars hero = fallen.empty() ? eCars() : fallen.front();
    m_KOdCharacterPortrait->SwitchCollectionAndSprite(LoadCharacterAtlas(hero), kPortraitSpriteIndex);
    if (const auto offset = PORTRAIT_OFFSET.find(hero); offset != PORTRAIT_OFFSET.end()) {
        // The offset is added to the portrait's parent, so the frame moves together with the
        // picture. Heroes without an entry stay where they are.
        const Ref<Transform> frame = m_KOdCharacterPortrait->GetTransform()->Parent();
        frame->SetLocalPosition(frame->LocalPosition() + offset->second);
    }
    SetSummaryText();
    SetBossText();
}

void GameOverPopupView::SetSummaryText() {
    const auto config = ConfigLoader::Instance()->GetScoreConfig();
    const GameOverData& run = *m_InGameRunData;
    // In the score's units, so that the two lines add up to it.
    m_DistanceText->SetTargetValue(config->ToShownPoints(Mathf::ToInt(run.DistanceTravelled)));
    m_HavocPointsText->SetTargetValue(config->ToShownPoints(run.HavocPoints));
    m_Score->SetTargetValue(config->ToShownPoints(run.TotalScore));
    // Currencies are shown as plain amounts, unlike the scores above, which are converted to shown
    // points.
    m_SoftCurrencyEarnedText->SetTargetValue(run.SoftCurrencyCollected);
    m_HardCurrencyEarnedText->SetTargetValue(run.HardCurrencyCollected);
}

void GameOverPopupView::SetBossText() {
    const auto boss = BossDataManager::Instance()->GetActiveBoss();
    // With a target of 5000 and a score of 3200, 1800 are missing and are converted like the other
    // scores. At 0 or below the boss was reached, so there is no distance left to show.
    const int missing = m_InGameRunData->BossScoreTarget - m_InGameRunData->TotalScore;
    if (!boss || missing <= 0) {
        m_BossDistanceText->UpdateText("");
        return CloseBossLineGap();
    }
    const int shown = ConfigLoader::Instance()->GetScoreConfig()->ToShownPoints(missing);
    m_BossDistanceText->UpdateText(
        Format(Tavix::Localization::GetText("PAYOFF_TOREACH"), boss->LocalizedBossName(), shown));
}

// Without its text the boss line would leave an empty row: the line below takes its place, and the panel's bottom
// edge rises as far.
void GameOverPopupView::CloseBossLineGap() {
    const Ref<Transform> line = m_BossDistanceText->GetTransform();
    line->GetGameObject()->SetActive(false);
    if (!m_LastLine || !m_SummaryPanel) return;
    const Vector3 place = m_LastLine->LocalPosition();
    // Both heights are local, so the difference means something only if the two lines share a
    // parent. With the boss line at 40 and the last line at 10, the rise is 30; a last line that
    // isn't lower needs no move.
    const float rise = line->LocalPosition().y - place.y;
    if (rise <= 0.0f) return;
    m_LastLine->SetLocalPosition({place.x, place.y + rise, place.z});
    const Ref<Transform> panel = m_SummaryPanel->GetTransform();
    const Vector2 size = m_SummaryPanel->Size();
    m_SummaryPanel->SetSize({size.x, size.y - rise});
    // Shrinking works around the centre, so moving up by half the rise keeps the top edge in
    // place. A panel 200 high with a rise of 30 becomes 170 high and moves up 15: its top stays
    // and its bottom rises by 30.
    panel->SetLocalPosition(panel->LocalPosition() + Vector3{0.0f, rise / 2.0f, 0.0f});
}

// The base class's opening isn't called here but in PlayNextAnimationInSequence, which delays it
// until the first animation is over.
void GameOverPopupView::StartOpeningSequence() {
    const Ref<AudioManager> audio = AudioManager::Instance();
    audio->StopMusic();
    audio->SetMusicPaused(false);
    audio->StopAllLoopingSFX();
    audio->PlayUIMusic(m_GameOverMusic);

    PlayNextAnimationInSequence();
    SetSummaryRunning(true);
    // Stops game time behind the summary, which is why Update advances the timelines by unscaled
    // time.
    TimeScaler::Instance()->SetTargetTimeScale(0.0f);
}

// The flag and the skip button change together, so a press can't advance a summary that is paused
// or finished.
void GameOverPopupView::SetSummaryRunning(bool isRunning) {
    m_IsSummaryRunning = isRunning;
    m_SkipButton->SetEnabled(isRunning);
}

// Null before the first animation and after the last; callers use this to tell that there is
// nothing to play.
Ref<TimelineDirector> GameOverPopupView::CurrentAnimation() const {
    const bool isInside = m_CurrentSequenceIndex >= 0 && m_CurrentSequenceIndex < std::ssize(m_DefeatSequence);
    return isInside ? m_DefeatSequence[m_CurrentSequenceIndex] : nullptr;
}

void GameOverPopupView::Update() {
    if (!m_IsSummaryRunning) return;
    m_EndSceneTimer.Update();

    constexpr float kCloseEnough = 0.05f;
    const Ref<TimelineDirector> animation = CurrentAnimation();
    if (!animation) return;
    animation->SetTime(animation->Time() + Time::UnscaledDeltaTime());
    animation->Evaluate();
    // An animation counts as finished slightly early: one of 2 seconds moves on from 1.95. Nothing
    // is cut off, as the next call first sets it to its full duration.
    if (animation->Duration() - animation->Time() <= kCloseEnough) PlayNextAnimationInSequence();
}

// Serves both the natural end of an animation and the skip button. The running one is put on its
// last frame first, so that skipping still leaves the final texts and positions on screen.
void GameOverPopupView::PlayNextAnimationInSequence() {
    if (const Ref<TimelineDirector> finished = CurrentAnimation()) {
        finished->SetTime(finished->Duration());
        finished->Evaluate();
    }
    ++m_CurrentSequenceIndex;
    if (const Ref<TimelineDirector> next = CurrentAnimation()) {
        // Manual mode leaves the advancing to Update; otherwise the stopped game time would hold
        // the timeline still.
        next->SetUpdateMode(DirectorUpdateMode::Manual);
        next->Play();
        next->Evaluate();
    } else if (m_EndSceneTimer.IsStarted()) {
        m_EndSceneTimer.SetLocalScale(FASTER_END_SCENE_SPEED);
    } else {
        m_EndSceneTimer.Start();
    }
    // The index goes from -1 to 0 for the first animation, so 1 means that it has just ended or
    // been skipped. The index only grows, so this happens once.
    if (m_CurrentSequenceIndex == 1) View::StartOpeningSequence();
}

void GameOverPopupView::OnViewOpened() {
    View::OnViewOpened();
    // The summary pauses only if the continue view was really triggered; OnFocusGain resumes it
    // when the player comes back without reviving.
    if (GoToContinue()) SetSummaryRunning(false);
}

bool GameOverPopupView::GoToContinue() {
    const auto tutorial = FTUX::FTUXManager::Instance();
    // The comparison relies on the order of the tutorial phases: the third loop and everything
    // before it offer no continue. Neither does a run with no hero left to call.
    if (tutorial->CurrentPhase() <= FTUX::eFTUXStateId::THIRD_LOOP_STATE || tutorial->HasSecondCharacterToUnlock() ||
        m_InGameRunData->AvailableCallForBackupCharacters.empty()) {
        return false;
    }
    Table parameters;
    parameters.Set(std::string(GameOverData::IN_GAME_RUN_DATA_KEY), m_InGameRunData);
    parameters.Set(std::string(GameOverData::FREE_CONTINUE_USED_KEY), m_UsedFreeContinue);
    return FlowManager::Instance()->TriggerAction(FlowManagerUtility::GO_TO_CONTINUE, parameters);
}

void GameOverPopupView::OnFocusGain() {
    View::OnFocusGain();
    const Ref<FlowManager> flow = FlowManager::Instance();
    // Tested before the last view, because a revival may also come from the continue view and must
    // not resume the summary. The action is triggered again so that this view passes it on.
    if (flow->LastUsedActionKey() == FlowManagerUtility::REVIVE_PLAYER) {
        flow->TriggerAction(FlowManagerUtility::REVIVE_PLAYER);
    } else if (flow->LastActiveViewKey() == FlowManagerUtility::GAME_OVER_CONTINUE) {
        SetSummaryRunning(true);
    } else {
        flow->TriggerAction(FlowManagerUtility::CLOSE);
    }
}

void GameOverPopupView::GoToRewardView() {
    // Stopping first keeps Update and the skip button from reaching this step a second time, which
    // would report and pay the run twice.
    SetSummaryRunning(false);
    ReportRunEnded();
    // The currencies are paid along one path: the popup takes them over if it is shown, otherwise
    // they are given below. A defeat in the first loop never asks for the popup.
    if (!m_IsFirstLoopDefeat && UpsellController::Instance()->ShowDoubleCurrencyPopUp(m_InGameRunData)) return;

    m_InGameRunData->GiveCollectedCurrencies();
    FlowManager::Instance()->TriggerAction(m_IsFirstLoopDefeat ? FlowManagerUtility::GO_TO_BOSS_LEADERBOARD
                                                               : FlowManagerUtility::CLOSE);
}

void GameOverPopupView::ReportRunEnded() const {
    const auto modes = InGameServiceLocator::Find<GameModeController>();
    if (!modes) return;
    const GameOverData& run = *m_InGameRunData;
    // Reaching the target score counts as having met the boss; the run is reported as won only if
    // the boss was also defeated.
    const bool hasMetBoss = run.TotalScore >= run.BossScoreTarget;
    if (const auto boss = BossDataManager::Instance()->GetActiveBoss(); boss && hasMetBoss) {
        UserPropertyTracking::Instance()->BossFightEnded(boss->BossName());
    }
    modes->TelemetryData().RunEnded(hasMetBoss && run.BossDefeated, run.EndSegment, run.RunPercentage());
    modes->TelemetryData().RewardedGiven(run.SoftCurrencyCollected, run.HardCurrencyCollected);
}

void GameOverPopupView::StartClosingSequence() {
    AudioManager::Instance()->StopUIMusic(false);
    View::StartClosingSequence();
}

void GameOverPopupView::OnDestroy() {
    View::OnDestroy();
    // When the game shuts down, the singletons may be gone before this view, so each is tested
    // first. The music is stopped here too, for a view destroyed without its closing sequence.
    if (!AudioManager::IsInstanceNull()) AudioManager::Instance()->StopUIMusic(false);
    if (!FlowManager::IsInstanceNull()) FlowManager::Instance()->SetIsAndroidBackButtonEnabled(true);
}
