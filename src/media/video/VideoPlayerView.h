#pragma once

#include "media/video/TavixVideoPlayer.h"
#include "ui/flow/screens/View.h"

namespace TavixStudios::Videos::UI {
class VideoPlayerControls;
}

namespace TavixStudios::Videos::Views {

/// The flow front through which every caller reaches the full-screen video view.
class VideoPlayerViewFlow {
public:
    static constexpr std::string_view DEBUG_TAG = "Videos";
    static constexpr std::string_view PLAY_VIDEO = "PLAY_VIDEO";

    /// An empty key only logs.
    static void TriggerAction(std::string_view actionKey, const Engine::Table& parameters);
};

/// The two intro videos' reports; names are compared ignoring case.
class VideoPlayerViewTelemetry {
public:
    static constexpr std::string_view DEBUG_TAG = "Videos";
    struct EventNames {
        static constexpr std::string_view TAVIX_INTRO_STARTED = "Intro.Tavix_Started";
        static constexpr std::string_view TAVIX_INTRO_COMPLETED = "Intro.Tavix_Completed";
        static constexpr std::string_view GAME_INTRO_STARTED = "Intro.Game_Started";
        static constexpr std::string_view GAME_INTRO_COMPLETED = "Intro.Game_Completed";
    };
    struct ResultParameterValues {
        static constexpr std::string_view NOT_SKIPPED = "not skipped";
        static constexpr std::string_view SKIPPED = "skipped";
    };
    struct VideoNames {
        static constexpr std::string_view TAVIX_INTRO = "TavixSplashScreen";
        static constexpr std::string_view GAME_INTRO = "Intro";
    };

    static void OnPlaybackStarted(const std::string& fileName);
    static void OnPlaybackCompleted(const std::string& fileName);
    static void OnPlaybackSkipped(const std::string& fileName);
    static void LogTelemetryEvent(std::string_view name, std::optional<std::string_view> result = std::nullopt);
};

/// The full-screen video screen: plays its resource, sets the overlay up from it, relays skip, pause and seeking to the
/// player, keeps the screen awake, and closes when the video completes or is skipped.
class VideoPlayerView : public View {
public:
    struct FlowParameterKeys {
        static constexpr std::string_view CALLBACKS = "CALLBACKS";
        static constexpr std::string_view RESOURCE = "RESOURCE";
    };
    using Resource = TavixVideoPlayer::Resource;

    static void Describe(Engine::Fields<VideoPlayerView>& fields);

    void OnViewLoaded(const Engine::Table& parameters) override;
    virtual void Close();

    void Play(Resource resource);
    void Skip();
    void Pause();
    void Resume();

    void OnPlaybackStarted(Resource resource);
    void OnPlaybackCompleted(Resource resource);
    void OnPlaybackSkipped(Resource resource);
    void OnSliderDragStarted();
    void OnSliderDragEnded();
    void OnSliderValueUpdated(float ratio);

    static void ConfigureControls(Engine::Ref<UI::VideoPlayerControls> controls, Resource resource);
    static bool IsFlagSet(int mask, int flag) { return (mask & flag) == flag; }
    static Engine::Ref<Engine::Camera> GetCamera(Engine::Ref<Engine::Camera> camera);
    void SetBackgroundColor(Engine::Color color);
    static void DisableScreenTimeout(bool disable);
    /// Cuts the picture's surface down to the height the camera shows, so that the video's scale mode fits the picture
    /// to the view rather than to a surface taller than it. A view that changes its height later fits it again.
    void FitScreenToView();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Engine::Ref<TavixVideoPlayer> m_Player;
    Resource m_Resource;
    Engine::Ref<UI::VideoPlayerControls> m_Controls;
    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<Engine::Transform> m_Screen;
    std::optional<Engine::Vector2> m_ScreenSize;  // the surface as it was made, which each video starts from
    float m_FittedViewHeight = 0.0f;
    bool m_PlayOnViewLoaded = true;
    bool m_IsDraggingSlider = false;
    float m_PlaybackRatio = 0.0f;
    bool m_WasPausedOnDragStart = false;
};

/// A screen that plays its own video through the video view, then triggers a follow-up action.
class VideoView : public View {
public:
    struct FlowParameterKeys {
        static constexpr std::string_view FLOW_ACTION_ON_CLOSED = "FLOW_ACTION_ON_CLOSED";
    };

    static void Describe(Engine::Fields<VideoView>& fields);

    void OnViewLoaded(const Engine::Table& parameters) override;
    void Play(TavixVideoPlayer::Resource resource);
    void TriggerFlowActionOnClosed();
    virtual void OnVideoCompleted(TavixVideoPlayer::Resource resource);
    virtual void OnVideoSkipped(TavixVideoPlayer::Resource resource);

protected:
    void OnViewOpened() override;
    void OnViewClosed() override;

private:
    TavixVideoPlayer::Resource m_Resource;
    std::string m_FlowActionOnClosed;
};

}  // namespace TavixStudios::Videos::Views
