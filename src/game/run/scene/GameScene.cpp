/*
 * Takes one run from loading to its end as calls from the flow and the engine arrive. Awake hands
 * out the random streams and joins the events. OnViewLoaded pauses the game and starts the loader,
 * whose completion leads through StartRun and the first spawned segment to the end of the loading
 * screen. Screens opened on top later pass through the focus sequences, where the last view and
 * action decide between revival, leaving and carrying on. The pause controller drives the
 * interface animations through OnPaused and OnResume, and the exits share LeaveEvents, which a
 * flag keeps from acting twice.
 */
#include "game/run/scene/GameScene.h"

#include "core/random/Root.h"
#include "core/random/WeightedSelection.h"
#include "core/time/DelayCall.h"
#include "engine/animation/cameras/VirtualCamera.h"
#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/render/Camera.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/foundation/loading/LoadingManager.h"
#include "game/foundation/loop/ExecutionOrderParent.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/time/TimeScaler.h"
#include "game/meta/progression/events/EventManager.h"
#include "game/meta/progression/missions/model/MissionEvent.h"
#include "game/meta/progression/missions/model/MissionsUtilities.h"
#include "game/meta/progression/missions/screen/NotificationPanel.h"
#include "game/meta/progression/missions/slots/MissionDataManager.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/health/HealthComponent.h"
#include "game/player/pickups/HardCurrencySpawnController.h"
#include "game/run/cameras/CamerasController.h"
#include "game/run/gameover/GameOverController.h"
#include "game/run/gameover/InGameTelemetryData.h"
#include "game/run/modes/GameModeController.h"
#include "game/run/progress/RunDurationTracker.h"
#include "game/run/score/ScoreController.h"
#include "media/audio/AudioManager.h"
#include "persistence/save/SaveManager.h"
#include "platform/device/HardwareManager.h"
#include "platform/localization/Localization.h"
#include "platform/localization/service/ILocalizationService.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/capture/PostProcessEffect.h"
#include "ui/flow/loading/VelkarLoadingScreen.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/widgets/buttons/UIButton.h"

using namespace Engine;
// Taken one by one: the whole of TavixStudios::Velkar would bring its GameScene namespace in beside this class.
namespace FTUX = TavixStudios::Velkar::FTUX;
namespace WorldWideEvents = TavixStudios::Velkar::WorldWideEvents;
namespace AppLauncher = TavixStudios::Velkar::AppLauncher;
using TavixStudios::Velkar::MissionDataManager;
using TavixStudios::Velkar::MissionEvent;
using ePauseType = PauseController::ePauseType;

namespace {

/// An animation that is cut short hands over at the mirrored point, so that the interface does not jump.
void Reverse(TimelineDirector& from, TimelineDirector& to) {
    // If the first animation is 0.25 seconds into its 1 second and the second lasts 2 seconds, the
    // second starts at (1 - 0.25) × 2 = 1.5 seconds. The first is stopped so that the two do not
    // pull the interface in opposite directions at once.
    if (from.IsPlaying()) {
        to.SetTime((1.0f - from.Time() / from.Duration()) * to.Duration());
        from.Stop();
    }
    to.Play();
}

// Asked of the locator at each call and not stored, so a caller gets the car that is registered at
// that moment.
Ref<PlayerCar> Player() {
    return InGameServiceLocator::Instance()->GetService<PlayerCar>();
}

}  // namespace

ENGINE_CLASS(GameScene, View);

// Two references are optional: Start tests m_BossInText before use, and OnViewLoaded hands
// m_EventNotificationPanel on as it is.
void GameScene::Describe(Fields<GameScene>& fields) {
    fields.Required("m_HomeButton", &GameScene::m_HomeButton);
    fields.Required("m_GameModeController", &GameScene::m_GameModeController);
    fields.Required("m_HardCurrencySpawnController", &GameScene::m_HardCurrencySpawnController);
    fields.Required("m_PauseController", &GameScene::m_PauseController);
    fields.Required("m_CameraController", &GameScene::m_CameraController);
    fields.Required("m_ShowUIAnimation", &GameScene::m_ShowUIAnimation);
    fields.Required("m_HideUIAnimation", &GameScene::m_HideUIAnimation);
    fields.Required("m_PlayerHealthComponent", &GameScene::m_PlayerHealthComponent);
    fields.Optional("m_EventNotificationPanel", &GameScene::m_EventNotificationPanel);
    fields.Required("m_RunCalculator", &GameScene::m_RunCalculator);
    fields.Optional("m_BossInText", &GameScene::m_BossInText);
    fields.Method("KillPlayerDebug", &GameScene::KillPlayerDebug);
}

void GameScene::Awake() {
    View::Awake();
    SaveData();
    m_MainCameraPostProcess = PostProcessEffect::OfMainCamera();
    // New missions stay blocked for as long as this scene lives; OnDestroy allows them again.
    MissionDataManager::Instance()->SetCanFetchNewMissions(false);

    // The stream has to exist before the two controllers are seeded from it, and Start passes the
    // same one to the game over controller.
    m_Random = SeededRandom::Root::GetRandomInstance(*this);
    m_GameModeController->SeedRandom(m_Random);
    m_HardCurrencySpawnController->SeedRandom(m_Random);

    m_HomeButton->ButtonFiredResponse.Add(this, &GameScene::ShowQuitGameMessage);
    if (FlowManager::IsInstanceNull()) {
        // With no FlowManager the scene loads itself with empty parameters. The wait of one frame
        // lets Awake finish first, so the handlers below are in place by then.
        DelayCall::ByOneFrame({this, [this] { OnViewLoaded({}); }});
    } else {
        FlowManager::Instance()->SetOnBackButtonPressed({this, &GameScene::ShowQuitGameMessage});
    }

    m_PauseController->OnPaused.Add(this, &GameScene::OnPaused);
    m_PauseController->OnResume.Add(this, &GameScene::OnResume);
    m_PlayerHealthComponent->OnHealthDepleted.Add(this, &GameScene::OnPlayerDeath);
    m_TimePlayedTimer.m_OnDone.Add(this, &GameScene::OnTimePlayedTimerDone);
    m_TimePlayedTimer.Start(TIME_PLAYED_INCREMENT_SECONDS);
}

void GameScene::Start() {
    View::Start();
    // m_ScoreController is null until this line, and OnResume uses it without a test, so a resume
    // must not come before Start.
    m_ScoreController = InGameServiceLocator::Instance()->GetService<ScoreController>();
    m_GameModeController->GetGameOverController()->SetRandom(m_Random);
    if (m_BossInText && !BossDataManager::Instance()->HasBoss()) m_BossInText->SetActive(false);
}

void GameScene::Update() {
    m_TimePlayedTimer.Update();
    // Set again on each frame, so a music volume set elsewhere lasts no longer than until the next
    // update.
    AudioManager::Instance()->SetMusicVolume(m_PauseController->IsPaused() ? PAUSE_MENU_MUSIC_VOLUME : 1.0f);
}

void GameScene::OnDestroy() {
    View::OnDestroy();
    // A boss victory leaves through the crate screen, which drops the run without closing it.
    if (!WorldWideEvents::EventManager::IsInstanceNull()) LeaveEvents();
    // Other singletons may already be gone at teardown, hence the test before each Instance(). The
    // back handler names this object and must not outlive it.
    if (!FlowManager::IsInstanceNull()) FlowManager::Instance()->SetOnBackButtonPressed(nullptr);
    if (!MissionDataManager::IsInstanceNull()) MissionDataManager::Instance()->SetCanFetchNewMissions(true);
    if (!TimeScaler::IsInstanceNull()) TimeScaler::Instance()->ResetTimeScale();
    if (m_MainCameraPostProcess) m_MainCameraPostProcess->SetPostProcessEnabled(false);
}

void GameScene::SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) {
    // Replaces the stream held here and nothing more: controllers that were seeded in Awake or
    // Start keep the one they were given.
    m_Random = random->GetRandomInstance(*this);
}

void GameScene::OnViewLoaded(const Table& parameters) {
    ExecutionOrderParent::SetIsGameSceneRunning(true);
    m_CameraController->EnableZoomLerping(false);
    WorldWideEvents::EventManager::Instance()->OnEnterGameScene(m_EventNotificationPanel);
    // Set right after entering, so that whichever exit comes first makes the matching
    // OnExitGameScene call.
    m_HasEnteredEvents = true;
    Pause(ePauseType::LOADING, true);
    m_CameraController->CurrentVirtualCamera()->UpdateCameraState({0.0f, 1.0f, 0.0f}, 0.0f);

    const Ref<LoadingManager> loader = LoadingManager::Instance();
    loader->Load();
    // The parameters are captured by value, because the run starts later, when the caller's table
    // may no longer exist.
    loader->OnLoadingDone.Add(this, [this, parameters] { StartRun(parameters); });
}

void GameScene::StartRun(const Table& parameters) {
    View::OnViewLoaded(parameters);
    // Joined before Initialize, so that a segment spawned during that very call is caught as well.
    m_GameModeController->SegmentSpawned.Add(this, &GameScene::FirstSegmentSpawned);
    m_GameModeController->Initialize();
    m_RunCalculator->StartTracking();
}

void GameScene::FirstSegmentSpawned(int length, Ref<Segment> segment, Ref<GameObject> root) {
    // Leaves the event at once, so that later segments do not end the loading screen again. The
    // rest waits a frame instead of running inside the spawning call.
    m_GameModeController->SegmentSpawned.Remove(this, &GameScene::FirstSegmentSpawned);
    DelayCall::ByOneFrame({this, &GameScene::EndLoadingScreen});
}

void GameScene::EndLoadingScreen() {
    // The capture comes before the early return, so it is taken without a FlowManager too. A
    // loading screen of another type gives null in the cast and is not told.
    m_MainCameraPostProcess->TakeCapture();
    if (FlowManager::IsInstanceNull()) return;
    if (const auto screen = FlowManager::Instance()->GetLoadingScreen().As<AppLauncher::VelkarLoadingScreen>()) {
        screen->OnFirstSegmentSpawned();
    }
}

void GameScene::StartOpeningSequence() {
    View::StartOpeningSequence();
    // The two entries weigh 1 each, so either comes up half the time. The choice is kept, so that
    // a revival restarts the same piece.
    m_CurrentMusicLoop = WeightedSelection::Select(*m_Random, WEIGHTED_IN_GAME_MUSIC_LIST);
    if (HardwareManager::Instance()->IsLowEndDevice()) {
        // On a low-end device "ZUMO_Music_InGame_1_LOOP" becomes "ZUMO_Music_InGame_1_LOOP_mono".
        m_CurrentMusicLoop = fmt::format(fmt::runtime(LOW_END_MONO_MUSIC_FILENAME_FORMAT), m_CurrentMusicLoop);
    }
    PlayMusicFromStart();
}

void GameScene::PlayMusicFromStart() {
    const Ref<AudioManager> audio = AudioManager::Instance();
    audio->SetMusicAsLooping(true);
    // StartFocusLosingSequence may have paused the music, so the pause is lifted before the piece
    // is played.
    audio->SetMusicPaused(false);
    audio->PlayMusic(m_CurrentMusicLoop, false);
}

void GameScene::OnViewOpened() {
    View::OnViewOpened();
    MissionEvent::ForMission("LoopStartedEvent").Dispatch();
    SaveManager::Instance()->SetTriedToShowRewardedAd(false);
    m_PauseController->ShowIntroFromLoading();
}

void GameScene::OnTimePlayedTimerDone() {
    MissionEvent::ForMission("MissionRoadie").With("CHARACTER_KEY", Player()->CurrentCar()).Dispatch();
    // The restart is what makes the timer repeat, giving one mission event for each
    // TIME_PLAYED_INCREMENT_SECONDS that it measures.
    m_TimePlayedTimer.Restart();
}

void GameScene::Pause(ePauseType pauseType, bool showPauseMenu) {
    m_PauseController->Pause(pauseType, showPauseMenu);
}

void GameScene::OnPaused() {
    // A pause that comes while the interface is still sliding in turns it round from where it
    // stands.
    Reverse(*m_ShowUIAnimation, *m_HideUIAnimation);
}

void GameScene::OnResume() {
    Reverse(*m_HideUIAnimation, *m_ShowUIAnimation);
    m_ScoreController->ShowCurrentBossPanel(GAME_START_BOSS_PANEL_DELAY);
    m_ScoreController->UpdateUI();
    // The exchange clears the flag as it reads it, so the sound plays on the first resume of the
    // run and on the first after a revival, but not after an ordinary pause.
    if (std::exchange(m_ShouldPlayCharacterVO, false)) Player()->PlayCharacterSetOffSFX();
}

void GameScene::OnPlayerDeath() {
    m_HideUIAnimation->Play();
}

void GameScene::KillPlayerDebug() {
    // The hit is exactly the health that is left, so the death goes through the health component
    // instead of calling OnPlayerDeath directly.
    m_PlayerHealthComponent->Hit(m_PlayerHealthComponent->CurrentHealth());
}

void GameScene::StartFocusLosingSequence() {
    AudioManager::Instance()->PauseAllLoopingSFX();
    AudioManager::Instance()->PauseMusic();
    if (FlowManager::Instance()->LastUsedActionKey() == FlowManagerUtility::GO_TO_GAME_OVER) {
        // OnPlayerDeath plays the hide animation by itself. Leaving the event before this pause
        // keeps OnPaused from playing it again; StartFocusGainingSequence joins it again.
        m_PauseController->OnPaused.Remove(this, &GameScene::OnPaused);
        Pause(ePauseType::GAME_SCENE, false);
    }
    View::StartFocusLosingSequence();
}

void GameScene::StartFocusGainingSequence() {
    View::StartFocusGainingSequence();
    // Removing first makes this work in both cases: after game over the handler is missing, and
    // after other screens it is still there and would otherwise be called twice for each pause.
    m_PauseController->OnPaused.Remove(this, &GameScene::OnPaused);
    m_PauseController->OnPaused.Add(this, &GameScene::OnPaused);

    const std::string view = FlowManager::Instance()->LastActiveViewKey();
    const std::string action = FlowManager::Instance()->LastUsedActionKey();
    // The revival is tested before the wider game over case, which takes any other action from
    // that view as the end of the run.
    if (view == FlowManagerUtility::GAME_OVER && action == FlowManagerUtility::REVIVE_PLAYER) {
        ContinueWithBackup();
    } else if (view == FlowManagerUtility::GAME_OVER) {
        m_ScoreController->OnRunComplete();
        m_GameModeController->GetGameOverController()->UpdateStatistics();
        QuitGame();
    } else if (view == FlowManagerUtility::YES_NO_MESSAGE_BOX_POPUP && action == FlowManagerUtility::YES) {
        OnQuitConfirmed();
    } else {
        // Reached when the run simply goes on, for example after the quit prompt was answered with
        // no. It undoes the PauseMusic of StartFocusLosingSequence.
        AudioManager::Instance()->SetMusicAsLooping(true);
        AudioManager::Instance()->PlayMusic();
    }
}

void GameScene::ContinueWithBackup() {
    AudioManager::Instance()->StopMusic(false);
    AudioManager::Instance()->ResumeAllLoopingSFX();
    PlayMusicFromStart();
    // Set before the pause below, so that the resume which ends that pause finds it and plays the
    // set-off sound again.
    m_ShouldPlayCharacterVO = true;
    m_GameModeController->GetGameOverController()->RevivePlayer(false);
    Pause(ePauseType::CONTINUE, true);
}

void GameScene::ShowQuitGameMessage() {
    // The back key while the prompt is up answers it as the prompt's own default does, rather than asking again.
    if (const ViewNode* top = FlowManager::IsInstanceNull() ? nullptr : FlowManager::Instance()->CurrentViewNode();
        top && top->Key == FlowManagerUtility::YES_NO_MESSAGE_BOX_POPUP) {
        FlowManager::Instance()->TriggerAction(top->DefaultAction);
        return;
    }
    // Outside a pause, or without a localization service to supply the text, the request is
    // dropped silently.
    if (!m_PauseController->IsPaused() || !Tavix::Localization::Services::ILocalizationService::Find()) return;

    std::string message = Tavix::Localization::GetText("CONFIRMATION_QUIT_01");
    if (!FTUX::FTUXManager::Instance()->IsFirstLoop())
        message += "\n" + Tavix::Localization::GetText("CONFIRMATION_QUIT_02");
    // The answer does not come back here: StartFocusGainingSequence sees the closed prompt and
    // calls OnQuitConfirmed on yes.
    FlowManagerUtility::ShowYesNoMessageBox(message, FlowManagerUtility::YES_NO_POPUP_KEY);
}

void GameScene::OnQuitConfirmed() {
    // The tutorial has no menu to go back to.
    if (FTUX::FTUXManager::Instance()->IsFirstLoop()) return FlowManager::Instance()->ExitToHomeScreen();

    m_GameModeController->TelemetryData().RunCancelled();
    const Ref<AudioManager> audio = AudioManager::Instance();
    audio->StopMusic();
    audio->StopAllAudio();
    // Sounds that are still waiting to start are not yet playing, so they are cancelled
    // separately.
    audio->CancelDelayedSFX();
    QuitGame();
}

void GameScene::QuitGame() {
    LeaveEvents();
    const Ref<AudioManager> audio = AudioManager::Instance();
    // Losing focus paused the looping sounds. They are removed before that pause is lifted, since
    // the other order could let them be heard again.
    audio->RemoveAllLoopingSFX();
    audio->ResumeAllLoopingSFX();
    audio->StopSFX();
    FlowManager::Instance()->TriggerAction(FlowManagerUtility::GO_TO_CHARACTER_SELECT);
    m_MainCameraPostProcess->DisableCaptureQuad();
    GetGameObject()->SetActive(false);
}

void GameScene::LeaveEvents() {
    // QuitGame, OnViewClosed and OnDestroy all come here, and one exit may pass through more than
    // one of them. The exchange lets the first call through and turns the others into nothing.
    if (std::exchange(m_HasEnteredEvents, false)) WorldWideEvents::EventManager::Instance()->OnExitGameScene();
}

void GameScene::StartClosingSequence() {
    View::StartClosingSequence();
    // The time scale is shared, so a slowed or stopped run would otherwise carry over into the
    // next screen.
    TimeScaler::Instance()->ResetTimeScale();
    AudioManager::Instance()->StopAllLoopingSFX();
}

void GameScene::OnViewClosed() {
    View::OnViewClosed();
    LeaveEvents();
    SaveData();
    const Ref<Transform> camera = CameraManager::Instance()->MainCamera()->GetTransform();
    // The shared main camera goes back to the origin in x and y but keeps its depth.
    camera->SetPosition({0.0f, 0.0f, camera->Position().z});
    // Repeated from StartClosingSequence to catch loops that began while the view was closing.
    AudioManager::Instance()->StopAllLoopingSFX();
    ExecutionOrderParent::SetIsGameSceneRunning(false);
}

void GameScene::SaveData() {
    // Awake and OnViewClosed both save, and the test lets the scene run without a SaveManager.
    if (!SaveManager::IsInstanceNull()) SaveManager::Instance()->Save();
}
