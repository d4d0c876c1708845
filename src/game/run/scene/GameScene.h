/*
 * Declares a view that is driven from outside: the flow and the engine call the overrides, and
 * events call the private handlers that Awake joins. The state that links these calls is small:
 * the random stream, the chosen music and two flags that are each consumed by one exchange.
 */
#pragma once

#include <memory>
#include <string>

#include "core/random/Random.h"
#include "core/time/VelkarTimer.h"
#include "engine/base/OrderedMap.h"
#include "game/run/pause/PauseController.h"
#include "ui/flow/screens/View.h"

class CamerasController;
class GameModeController;
class HardCurrencySpawnController;
class HealthComponent;
class PostProcessEffect;
class RunDurationTracker;
class ScoreController;
class Segment;
class UIButton;

namespace Engine {
class TimelineDirector;
}

namespace TavixStudios::Velkar {
class NotificationPanel;
}

/// The run's view. It seeds, loads and starts the run, keeps its music, and ends it or lets it go on when the screens
/// that opened over it have closed.
class GameScene final : public View, public SeededRandom::ISeed {
public:
    static constexpr float TIME_PLAYED_INCREMENT_SECONDS = 1.0f;
    static constexpr float GAME_START_BOSS_PANEL_DELAY = 3.0f;
    static constexpr float PAUSE_MENU_MUSIC_VOLUME = 0.5f;
    /// The music's name on a low-end device.
    static constexpr std::string_view LOW_END_MONO_MUSIC_FILENAME_FORMAT = "{0}_mono";

    static void Describe(Engine::Fields<GameScene>& fields);

    void SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) override;
    int GetSeedOffset() const override { return 0; }
    // Null before Awake. SeedRandom replaces the pointer, so a copy taken earlier keeps the old
    // stream, while this reference shows the new one.
    const std::shared_ptr<SeededRandom::Random>& Random() const { return m_Random; }

    /// The flow is told only once the run's assets have loaded too.
    void OnViewLoaded(const Engine::Table& parameters) override;

    void Pause(PauseController::ePauseType pauseType, bool showPauseMenu);
    /// Only while the run is paused.
    void ShowQuitGameMessage();
    // Needs a FlowManager, and leaves the object inactive.
    void QuitGame();
    void SaveData();
    void KillPlayerDebug();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartOpeningSequence() override;
    void OnViewOpened() override;
    void StartFocusLosingSequence() override;
    void StartFocusGainingSequence() override;
    void StartClosingSequence() override;
    void OnViewClosed() override;

    void StartRun(const Engine::Table& parameters);
    void FirstSegmentSpawned(int length, Engine::Ref<Segment> segment, Engine::Ref<Engine::GameObject> root);
    void EndLoadingScreen();
    void PlayMusicFromStart();
    void ContinueWithBackup();
    void OnQuitConfirmed();
    void LeaveEvents();

    void OnPaused();
    void OnResume();
    void OnPlayerDeath();
    void OnTimePlayedTimerDone();

    // The references down to m_BossInText are bound through Describe.
    Engine::Ref<UIButton> m_HomeButton;
    Engine::Ref<GameModeController> m_GameModeController;
    Engine::Ref<HardCurrencySpawnController> m_HardCurrencySpawnController;
    Engine::Ref<PauseController> m_PauseController;
    Engine::Ref<CamerasController> m_CameraController;
    Engine::Ref<Engine::TimelineDirector> m_ShowUIAnimation;
    Engine::Ref<Engine::TimelineDirector> m_HideUIAnimation;
    Engine::Ref<HealthComponent> m_PlayerHealthComponent;
    Engine::Ref<TavixStudios::Velkar::NotificationPanel> m_EventNotificationPanel;
    Engine::Ref<RunDurationTracker> m_RunCalculator;
    Engine::Ref<Engine::GameObject> m_BossInText;

    // Fetched in Awake, and the score controller in Start, as neither is bound through Describe.
    Engine::Ref<PostProcessEffect> m_MainCameraPostProcess;
    Engine::Ref<ScoreController> m_ScoreController;
    std::shared_ptr<SeededRandom::Random> m_Random;
    /// The run's music is drawn from these by weight.
    const Engine::OrderedMap<std::string, float> WEIGHTED_IN_GAME_MUSIC_LIST{{"ZUMO_Music_InGame_1_LOOP", 1.0f},
                                                                             {"ZUMO_Music_InGame_2_LOOP", 1.0f}};
    // Advanced by Update and restarted by its own done handler.
    VelkarTimer m_TimePlayedTimer;
    // Empty until the opening sequence; then the final name, with the low-end form already
    // applied.
    std::string m_CurrentMusicLoop;
    // True from the start, so that the first resume plays the sound; ContinueWithBackup sets it
    // again.
    bool m_ShouldPlayCharacterVO = true;
    // True from OnEnterGameScene until the first LeaveEvents, so that entering and leaving stay
    // paired.
    bool m_HasEnteredEvents = false;
};
