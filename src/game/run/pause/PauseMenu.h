#pragma once

#include "game/run/pause/PauseController.h"

namespace Engine {
class TimelineDirector;
}
class BoundedText;
class LocalizedText;
class MenuFrame;
class PauseEventPanel;
class PauseMissionPanel;
class PulseAlpha;
class TavixSprite;
class TextOutline;

/// What shows while the finger is up: the way to the boss, the missions, the event, and the hint to hold again.
/// After a continue it presents the backup hero instead.
class PauseMenu final : public Engine::Component {
public:
    using ePauseType = PauseController::ePauseType;

    static constexpr float ONE_ANIMATION_FRAME_DURATION = 1.0f / 15.0f;
    static constexpr float TIME_FOR_LONG_OUTRO = 1.0f;
    static constexpr std::string_view TITLE_EVENTS = "TITLE_EVENTS";

    static void Describe(Engine::Fields<PauseMenu>& fields);

    void Pause(std::optional<int> scoreToBoss, ePauseType pauseType);
    void Resume();
    void ShowIntroFromLoading();
    void HideImmediate();

    ePauseType PauseType() const { return m_PauseType; }
    bool IsClosing() const { return m_IsClosing; }

    /// The run may go on. After a short pause it is called both as the menu begins to close and when it has.
    Engine::Action<> OnResume;

private:
    using Director = Engine::Ref<Engine::TimelineDirector>;

    void Start() override;
    void Update() override;

    void InitializePauseMenu(std::optional<int> scoreToBoss);
    void InitializeGameScenePause();
    void InitializeContinueLayout();
    void OnIntroAnimationDone();
    void OnOutroAnimationDone();
    void ShowBoss(std::optional<int> scoreToBoss);
    void ShowDistance();
    void ShowPanels();
    void ShowBackupHero();
    void SetPulsing(bool isPulsing);
    void SetEnergyBallsRunning(bool isRunning);
    void RenderGlows();
    void Play(Director animation);
    Engine::Routine AfterIntro(float seconds);
    Engine::Routine CloseAfter(float seconds);

    Director m_IntroFromLoadingDirector;
    Director m_IntroDirector;
    Director m_OutroDirector;
    Director m_LongOutroDirector;
    Director m_IntroFromContinue;
    Director m_OutroFromContinue;
    Engine::Ref<BoundedText> m_CurrentDistanceText;
    std::vector<Engine::Ref<LocalizedText>> m_HoldPlayTexts;
    std::vector<Engine::Ref<TextOutline>> m_PauseMenuGlows;
    std::vector<Engine::Ref<PulseAlpha>> m_AlphaPulses;
    std::vector<Engine::Ref<MenuFrame>> m_EnergyBalls;  // sparks running round the panels
    std::vector<Engine::Ref<Engine::GameObject>> m_BossScoreUIPanels;
    Engine::Ref<Engine::GameObject> m_HomeButton;
    Engine::Ref<PauseMissionPanel> m_MissionPanel;
    Engine::Ref<PauseEventPanel> m_EventPanel;
    Engine::Ref<Engine::GameObject> m_BossPanel;
    Engine::Ref<TavixSprite> m_BossPortrait;
    Engine::Ref<BoundedText> m_BossNameText;
    Engine::Ref<BoundedText> m_BossScoreText;
    Engine::Ref<Engine::GameObject> m_ContinueLayout;
    Engine::Ref<TavixSprite> m_ContinuePortrait;
    Engine::Ref<BoundedText> m_ContinueTitleText;

    /// Where the missions stand when there is no event panel above them.
    Engine::Vector3 m_MissionPanelCenterOffset{0.0f, 250.0f, 0.0f};

    ePauseType m_PauseType = ePauseType::LOADING;
    std::optional<Engine::Vector3> m_MissionPanelInitialPosition;
    float m_TimeInPauseMenu = 0.0f;
    bool m_HasSeenEmptyPauseUI = false;
    bool m_IsClosing = false;
    Director m_Playing;
};
