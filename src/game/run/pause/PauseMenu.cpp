/*
 * Runs the pause menu from intro to outro and tells listeners through OnResume when the run may go
 * on. Pause resets and refills the whole menu, then starts the intro for its pause type; for a
 * loading pause that is left to ShowIntroFromLoading. Resume picks an outro by pause type and by
 * the time spent in the menu, and a routine hides the menu when it ends. One timeline plays at a
 * time, held in m_Playing, while m_IsClosing keeps a second Resume from starting another outro.
 */
#include "game/run/pause/PauseMenu.h"

#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/base/Format.h"
#include "game/enemies/ladder/BossData.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/meta/economy/previews/CharacterAtlas.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/player/LocalizationUtilities.h"
#include "game/player/car/PlayerCar.h"
#include "game/run/pause/PauseEventPanel.h"
#include "game/run/pause/PauseMissionPanel.h"
#include "game/run/score/ScoreConfig.h"
#include "game/run/score/ScoreController.h"
#include "platform/localization/Localization.h"
#include "presentation/effects/text/TextOutline.h"
#include "presentation/sprites/TavixSprite.h"
#include "ui/flow/dialogs/MenuFrame.h"
#include "ui/widgets/effects/PulseAlpha.h"
#include "ui/widgets/localized/LocalizedText.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;
using TavixStudios::Velkar::FTUX::FTUXManager;

ENGINE_CLASS(PauseMenu, Component);

// The optional entries are lists, which the loops below accept empty, and an offset that has its
// default in the header.
void PauseMenu::Describe(Fields<PauseMenu>& fields) {
    fields.Required("m_IntroFromLoadingDirector", &PauseMenu::m_IntroFromLoadingDirector);
    fields.Required("m_IntroDirector", &PauseMenu::m_IntroDirector);
    fields.Required("m_OutroDirector", &PauseMenu::m_OutroDirector);
    fields.Required("m_LongOutroDirector", &PauseMenu::m_LongOutroDirector);
    fields.Required("m_IntroFromContinue", &PauseMenu::m_IntroFromContinue);
    fields.Required("m_OutroFromContinue", &PauseMenu::m_OutroFromContinue);
    fields.Required("m_CurrentDistanceText", &PauseMenu::m_CurrentDistanceText);
    fields.Required("m_HoldPlayTexts", &PauseMenu::m_HoldPlayTexts);
    fields.Optional("m_PauseMenuGlows", &PauseMenu::m_PauseMenuGlows);
    fields.Optional("m_AlphaPulses", &PauseMenu::m_AlphaPulses);
    fields.Optional("m_EnergyBalls", &PauseMenu::m_EnergyBalls);
    fields.Optional("m_BossScoreUIPanels", &PauseMenu::m_BossScoreUIPanels);
    fields.Required("m_HomeButton", &PauseMenu::m_HomeButton);
    fields.Required("m_MissionPanel", &PauseMenu::m_MissionPanel);
    fields.Required("m_EventPanel", &PauseMenu::m_EventPanel);
    fields.Required("m_BossPanel", &PauseMenu::m_BossPanel);
    fields.Required("m_BossPortrait", &PauseMenu::m_BossPortrait);
    fields.Required("m_BossNameText", &PauseMenu::m_BossNameText);
    fields.Required("m_BossScoreText", &PauseMenu::m_BossScoreText);
    fields.Required("m_ContinueLayout", &PauseMenu::m_ContinueLayout);
    fields.Required("m_ContinuePortrait", &PauseMenu::m_ContinuePortrait);
    fields.Required("m_ContinueTitleText", &PauseMenu::m_ContinueTitleText);
    fields.Optional("m_MissionPanelCenterOffset", &PauseMenu::m_MissionPanelCenterOffset);
}

// The boss is checked once here, not on each pause, and nothing in this class turns these panels
// on again.
void PauseMenu::Start() {
    // With every boss beaten there is no score to make.
    if (!BossDataManager::Instance()->HasBoss()) {
        for (const Ref<GameObject>& panel : m_BossScoreUIPanels) panel->SetActive(false);
    }
}

void PauseMenu::Pause(std::optional<int> scoreToBoss, ePauseType pauseType) {
    // The type is stored before the menu is filled, because ShowPanels reads it to decide which
    // panels stay hidden.
    m_PauseType = pauseType;
    m_IsClosing = false;
    GetGameObject()->SetActive(true);
    InitializePauseMenu(scoreToBoss);
    if (pauseType == ePauseType::CONTINUE) {
        InitializeContinueLayout();
    } else if (pauseType == ePauseType::GAME_SCENE) {
        InitializeGameScenePause();
    }
}

void PauseMenu::InitializePauseMenu(std::optional<int> scoreToBoss) {
    m_TimeInPauseMenu = 0.0f;
    // Drops a CloseAfter still waiting from an earlier Resume, which would otherwise hide the menu
    // that is just being opened.
    StopAllRoutines();
    ShowBoss(scoreToBoss);
    ShowDistance();
    ShowPanels();
    m_ContinueLayout->SetActive(false);
    // Pulses and energy balls start from rest; each intro path turns on what it needs.
    SetPulsing(false);
    SetEnergyBallsRunning(false);
}

void PauseMenu::InitializeGameScenePause() {
    for (const Ref<LocalizedText>& hint : m_HoldPlayTexts) hint->SetKey("PAUSE_HOLDPLAY");
    Play(m_IntroDirector);
    // Glows and energy balls wait for the texts to arrive, plus a margin of 1/15 s: an intro of
    // 0.5 s gives a wait of about 0.57 s.
    StartRoutine(AfterIntro(m_IntroDirector->Duration() + ONE_ANIMATION_FRAME_DURATION));
    SetPulsing(true);
}

void PauseMenu::InitializeContinueLayout() {
    m_ContinueLayout->SetActive(true);
    m_MissionPanel->SetShown(false);
    m_EventPanel->SetShown(false);
    for (const Ref<LocalizedText>& hint : m_HoldPlayTexts) hint->SetKey("PAUSE_HOLDCONTINUE");
    ShowBackupHero();
    SetPulsing(true);
    Play(m_IntroFromContinue);
}

Routine PauseMenu::AfterIntro(float seconds) {
    co_await WaitForRealSeconds(seconds);
    OnIntroAnimationDone();
}

void PauseMenu::OnIntroAnimationDone() {
    RenderGlows();
    SetEnergyBallsRunning(true);
}

// Unlike the intro of a pause in the game scene, this one starts the energy balls at once instead
// of after the animation.
void PauseMenu::ShowIntroFromLoading() {
    RenderGlows();
    SetPulsing(true);
    SetEnergyBallsRunning(true);
    Play(m_IntroFromLoadingDirector);
}

void PauseMenu::Update() {
    // Unscaled time keeps counting even if the game's time scale is zero; Resume compares the sum
    // with TIME_FOR_LONG_OUTRO.
    m_TimeInPauseMenu += Time::UnscaledDeltaTime();
    // The glows follow the texts while they slide in.
    const bool isIntro =
        m_Playing == m_IntroDirector || m_Playing == m_IntroFromContinue || m_Playing == m_IntroFromLoadingDirector;
    // m_Playing is null until the first Play, so it is matched against the intros before it is
    // used. Outros do not refresh the glows.
    if (isIntro && m_Playing->IsPlaying() && m_Playing->Time() < m_Playing->Duration()) RenderGlows();
}

void PauseMenu::ShowBoss(std::optional<int> scoreToBoss) {
    const auto boss = BossDataManager::Instance()->GetActiveBoss();
    // In the tutorial's first loop the panel stays hidden even with an active boss, though its
    // texts are still filled in.
    m_BossPanel->SetActive(boss && !FTUXManager::Instance()->IsFirstLoop());
    if (!boss) return;

    const int wholeScore = ConfigLoader::Instance()->GetScoreConfig()->ToShownPoints(boss->Points());
    m_BossPortrait->SwitchSprite(boss->BossName() + "_Portrait");
    m_BossNameText->UpdateText(boss->LocalizedBossName());
    // A given score is printed as it stands, 0 included. Only without one does the boss's full
    // score show, already converted by ToShownPoints.
    m_BossScoreText->UpdateText(std::to_string(scoreToBoss.value_or(wholeScore)));
}

/// How far this run has come, in the units of the summary's distance.
void PauseMenu::ShowDistance() {
    // Without a score controller an empty map stands in, and a missing distance entry counts as 0
    // points. The reference keeps the conditional's temporary map alive to the end of the
    // function.
    const auto score = InGameServiceLocator::Find<ScoreController>();
    const auto& totals = score ? score->ScoreTotalPerType() : std::map<eScoreType, int>{};
    const auto distance = totals.find(eScoreType::DISTANCE);
    const int points = distance != totals.end() ? distance->second : 0;
    m_CurrentDistanceText->UpdateText(
        std::to_string(ConfigLoader::Instance()->GetScoreConfig()->ToShownPoints(points)));
}

void PauseMenu::ShowPanels() {
    const Ref<FTUXManager> tutorial = FTUXManager::Instance();
    // A continue is bare every time. In the tutorial's first loop only the pauses before the first
    // accepted Resume are, since Resume sets m_HasSeenEmptyPauseUI; after that the missions show.
    const bool isBare = m_PauseType == ePauseType::CONTINUE || (tutorial->IsFirstLoop() && !m_HasSeenEmptyPauseUI);
    m_HomeButton->SetActive(!tutorial->IsFirstLoop());
    // On a continue the distance stays visible although the missions and the event are hidden.
    m_CurrentDistanceText->GetGameObject()->SetActive(!(tutorial->IsFirstLoop() && !m_HasSeenEmptyPauseUI));
    m_MissionPanel->SetShown(!isBare);
    m_EventPanel->SetShown(!isBare && tutorial->AreEventsUnlocked());

    // Without the event panel the missions move up into its place.
    const Ref<Transform> missions = m_MissionPanel->GetTransform();
    // Remembered once, before the first move: read again later, it could be the centre offset, and
    // the original place would be lost.
    if (!m_MissionPanelInitialPosition) m_MissionPanelInitialPosition = missions->LocalPosition();
    missions->SetLocalPosition(tutorial->AreEventsUnlocked() ? *m_MissionPanelInitialPosition
                                                             : m_MissionPanelCenterOffset);
}

void PauseMenu::ShowBackupHero() {
    const eCars hero = InGameServiceLocator::Instance()->GetService<PlayerCar>()->CurrentCar();
    m_ContinuePortrait->SwitchCollectionAndSprite(LoadCharacterAtlas(hero), kPortraitSpriteIndex);
    // The table needs an entry for whatever car CurrentCar can return. The localized name then
    // goes into the warning text as its first format argument.
    const std::string name = Tavix::Localization::GetText(LocalizationUtilities::CAR_TYPE_TOSTRING.at(hero));
    m_ContinueTitleText->UpdateText(Format(Tavix::Localization::GetText("CONTINUE_WARNING"), name));
}

void PauseMenu::Resume() {
    // A menu that is not open has no outro to play, so listeners are told at once.
    if (!GetGameObject()->IsActiveSelf()) return OnResume();
    if (m_IsClosing) return;
    m_IsClosing = true;
    m_HasSeenEmptyPauseUI = true;

    // After a real break the player gets a moment to find the hero again.
    Director outro = m_OutroDirector;
    if (m_PauseType == ePauseType::CONTINUE) {
        outro = m_OutroFromContinue;
    } else if (m_PauseType == ePauseType::GAME_SCENE && m_TimeInPauseMenu >= TIME_FOR_LONG_OUTRO) {
        outro = m_LongOutroDirector;
    }
    // Also cancels a pending AfterIntro, which would start the energy balls again during the
    // outro. It has to come before CloseAfter is started, or it would cancel that as well.
    StopAllRoutines();
    SetPulsing(false);
    SetEnergyBallsRunning(false);
    m_IntroFromLoadingDirector->SetTime(m_IntroFromLoadingDirector->Duration());
    Play(outro);
    StartRoutine(CloseAfter(outro->Duration() + ONE_ANIMATION_FRAME_DURATION));
    // The short outro lets the run go on while it is still playing. After the other outros
    // OnResume waits for HideImmediate.
    if (outro == m_OutroDirector) OnResume();
}

Routine PauseMenu::CloseAfter(float seconds) {
    co_await WaitForRealSeconds(seconds);
    OnOutroAnimationDone();
}

void PauseMenu::OnOutroAnimationDone() {
    HideImmediate();
}

// Ends every outro, and can be called from outside to skip one. m_IsClosing then stays true until
// the next Pause.
void PauseMenu::HideImmediate() {
    m_IsClosing = true;
    // Switched off before OnResume, so that a listener which pauses again at once is not hidden by
    // this line.
    GetGameObject()->SetActive(false);
    OnResume();
}

void PauseMenu::SetPulsing(bool isPulsing) {
    for (const Ref<PulseAlpha>& pulse : m_AlphaPulses) pulse->SetIsEnabled(isPulsing);
}

void PauseMenu::SetEnergyBallsRunning(bool isRunning) {
    for (const Ref<MenuFrame>& frame : m_EnergyBalls) {
        // Frames in hidden panels are left as they are, so panels have to be switched on before
        // their balls are started.
        if (!frame->GetGameObject()->IsActiveInHierarchy()) continue;
        if (isRunning) {
            frame->StartMoving(0);
        } else {
            frame->StopMoving();
        }
    }
}

void PauseMenu::RenderGlows() {
    for (const Ref<TextOutline>& glow : m_PauseMenuGlows) {
        if (glow->GetGameObject()->IsActiveInHierarchy()) glow->Render();
    }
}

void PauseMenu::Play(Director animation) {
    // The old timeline stops first, so that two never drive the same objects. Evaluate follows
    // Play so that the first pose need not wait for the next tick.
    if (m_Playing) m_Playing->Stop();
    m_Playing = animation;
    animation->Play();
    animation->Evaluate();
}
