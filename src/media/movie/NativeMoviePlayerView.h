#pragma once

#include <optional>

#include "engine/scene/Transform.h"
#include "media/movie/NativeMoviePlayer.h"
#include "ui/flow/screens/View.h"

namespace TavixStudios::VideoResources {
class VideoResource;
}

/// The screen of a native movie. It hands the movie's settings and files to the plugin and turns the plugin's reports
/// into the movie's follow-up action, with "SKIPPED". It never closes itself: the follow-up action leads away.
class NativeMoviePlayerView final : public View {
public:
    enum class eFadeType { NONE = 0, IN = 1, OUT = 2 };

    static constexpr std::string_view VIDEO_RESOURCE_PARAMETER_KEY = "VIDEO_RESOURCE";
    static constexpr std::string_view CALLBACK_KEY = "OBSERVER_KEY";
    static constexpr std::string_view FLOW_SKIPPED_PARAMETER_KEY = "SKIPPED";
    static constexpr std::string_view ON_MOVIE_PLAYER_CLOSED = "ON_MOVIE_PLAYER_CLOSED";

    static void Describe(Engine::Fields<NativeMoviePlayerView>& fields);

    void OnViewLoaded(const Engine::Table& parameters) override;

    void PlayVideoResource(Engine::Ref<TavixStudios::VideoResources::VideoResource> resource, bool fadeIn);
    void FadeIn(float duration);
    void FadeOut(float duration);

    /// The plugin's messages, sent to this object by name.
    void OnMovieCompleted();
    void OnMovieSkipped();
    void OnActionFired();

    /// The longer side of the screen over the shorter.
    static float GetDisplayAspectRatio();
    /// Whoever sets it takes over the action button, until the view closes.
    static const Engine::Action<>& OnActionButtonFire();
    static void SetOnActionButtonFire(Engine::Action<> callback);

protected:
    void OnViewClosed() override;

private:
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;
    void StartFade(eFadeType type, float duration);
    void TriggerFollowUp(bool skipped);

    Engine::Ref<Engine::Transform> m_EditorControls;
    Engine::Ref<TavixStudios::VideoResources::VideoResource> m_VideoResource;
    // The screen's shape seen at the last frame, portrait or not; none until the first frame, which counts as a
    // change. The engine knows no finer device orientation.
    std::optional<bool> m_PreviousDeviceOrientation;
    eFadeType m_FadeType = eFadeType::NONE;
    bool m_RestartMovie = false;
    bool m_SkippedOrCompleted = false;
    float m_CurrentFadeRatio = 0.0f;
    float m_FadeDuration = 0.0f;
    float m_RestartTimer = 0.0f;
    NativeMoviePlayer::MovieEventCallback m_MovieActionCallback;

    struct Statics {
        Engine::Action<> m_OnActionButtonFire;
    };
    static Statics& Stored();
};

/// A start-up screen that plays its movie through the native player, and reports a first viewing.
class VideoView : public View {
public:
    static constexpr std::string_view VIDEO_RESOURCE_KEY = "VIDEO_RESOURCE";

    static void Describe(Engine::Fields<VideoView>& fields);

    void OnViewLoaded(const Engine::Table& parameters) override;
    virtual void Play(Engine::Ref<TavixStudios::VideoResources::VideoResource> resource);

protected:
    void OnViewOpened() override;
    void OnViewClosed() override;

private:
    Engine::Ref<TavixStudios::VideoResources::VideoResource> m_VideoResource;
    // Where the view leads on when it has no movie to play (its record missing or unreadable), as a movie that
    // cannot be played leads on: reported as skipped.
    std::string m_ActionWithoutVideo;
};
