#pragma once

#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/video/VideoPlayer.h"

class TavixSprite;

namespace Host {

/// The desktop's full-screen movie player, in place of the phone's native one: it shows the movie over every camera,
/// with its own skip, action and control buttons, and reports the end to the host object by message. A movie that
/// cannot be played still reports an end.
class DesktopMoviePlayer final : public Engine::Component {
public:
    static constexpr std::string_view PREFAB_PATH = "Prefabs/Host/MoviePlayer";
    static constexpr int VARIABLE_COUNT = 14;

    /// What the game has sent. It outlasts the movies.
    struct Settings {
        std::array<bool, VARIABLE_COUNT> variables{};
        int delayMilliseconds = 0;
        float volume = 1.0f;
        int scale = 0;
        std::string hostObjectName;

        Settings();
    };

    static void Describe(Engine::Fields<DesktopMoviePlayer>& fields);

    static Settings& CurrentSettings();
    /// The one player, made on first use.
    static Engine::Ref<DesktopMoviePlayer> Instance();

    /// Replaces what plays. Paths are of the packaged assets unless absolute; the audio path may be empty.
    void Play(const std::string& videoPath, const std::string& audioPath);
    void ApplyVolume();
    bool IsShowing() const { return m_IsShowing; }

    /// The buttons' places in the overlay's units, for tapping them on purpose.
    Engine::Vector2 SkipButtonPosition() const;
    bool IsSkipButtonShown() const;

private:
    enum class Report { Completed, Skipped, ActionFired };

    void Awake() override;
    void Update() override;

    void OnPrepared(Engine::Ref<Engine::VideoPlayer> player);
    void OnEnded(Engine::Ref<Engine::VideoPlayer> player);
    void OnError(Engine::Ref<Engine::VideoPlayer> player, std::string message);
    void End(Report report);
    void Close();
    void FitScreen();
    void Layout();
    float ColumnAspect() const;  // width by height of the game's column in the window
    float FrameAspect() const;   // of the frame that the buttons keep to
    bool IsFittedWhole() const;  // the picture is fitted all in
    void HandleTaps();
    bool Contains(Engine::Ref<Engine::Transform> button, Engine::Vector2 point, Engine::Vector2 size) const;
    void ShowButtons(bool show);
    void RefreshButtons();
    bool Variable(int index) const { return CurrentSettings().variables[static_cast<size_t>(index)]; }

    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<Engine::MeshRenderer> m_Screen;
    Engine::Ref<Engine::Transform> m_SkipButton;
    Engine::Ref<Engine::Transform> m_ActionButton;
    Engine::Ref<Engine::Transform> m_Controls;
    Engine::Ref<Engine::Transform> m_PauseButton;
    Engine::Ref<TavixSprite> m_PauseIcon;
    Engine::Ref<TavixSprite> m_ProgressFill;
    float m_ProgressWidth = 360.0f;
    float m_ButtonsShowFor = 3.0f;  // seconds that buttons which hide stay up after a tap

    Engine::Ref<Engine::GameObject> m_Host;  // as found when the movie began
    Engine::Ref<Engine::VideoPlayer> m_Player;
    Engine::Ref<Engine::AudioSource> m_Sound;
    Engine::Owned<Engine::AudioClip> m_SoundClip;
    bool m_IsShowing = false;
    bool m_HasReported = false;
    bool m_IsPausedByUser = false;
    float m_SkipDelayLeft = 0.0f;
    float m_ButtonsTimeLeft = 0.0f;
    bool m_AreButtonsShown = false;
};

}  // namespace Host
