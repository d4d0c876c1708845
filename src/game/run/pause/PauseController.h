#pragma once

class PauseMenu;

/// Stops the run whenever the finger lifts. What must not be interrupted blocks pausing, and a pause asked for
/// meanwhile is carried out when the last block is lifted.
class PauseController final : public Engine::Component {
public:
    enum class ePauseType { LOADING, GAME_SCENE, CONTINUE };

    static constexpr float GAME_SCENE_LERP_TIME = 0.25f;
    static constexpr float FOCUS_CHANGE_RESUME_DISABLE_TIME = 0.5f;
    /// Where the maker's hub button shows during a pause.
    static constexpr std::string_view IN_GAME_LOCATION = "InGame";

    static void Describe(Engine::Fields<PauseController>& fields);

    /// Without the menu the run goes on again at once.
    void Pause(ePauseType pauseType, bool showPauseMenu);
    void Resume();
    void ShowIntroFromLoading();

    /// Also while the pause is put off.
    bool IsPaused() const { return m_IsPaused; }
    bool CanPause() const { return m_PauseBlockerCount == 0; }
    /// False adds a block, and true lifts one.
    void SetCanPause(bool canPause);

    Engine::Event<> OnPaused;
    Engine::Event<> OnResume;
    /// Called and cleared when the last block is lifted.
    Engine::Action<> OnPausingEnabled;

private:
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;

    void OnTimeScalePaused();
    void OnPauseMenuClosed();
    void Remute();
    static void RemoveHubButton();
    void ShowMoreApps(ePauseType pauseType);

    Engine::Ref<PauseMenu> m_PauseMenu;

    bool m_IsPaused = false;
    int m_PauseBlockerCount = 0;
    bool m_DisablePauseOnResume = false;  // a block came during a pause, which must still be able to end
    float m_TimeLeftUntilResumeEnabled = 0.0f;
    bool m_SkipDeltatimeFrame = false;  // the frame that spans the time in the background
    ePauseType m_SavedPauseType = ePauseType::LOADING;
    bool m_SavedShowPauseMenu = true;
};
