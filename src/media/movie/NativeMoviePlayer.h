#pragma once

#include <string>

#include "core/observer/SubjectObserver.h"
#include "engine/base/Callback.h"
#include "engine/base/EnumNames.h"

namespace TavixStudios::VideoResources {
class VideoResource;
}

/// The front of the native movie player: Play opens the movie view through the flow action "PLAY_MOVIE".
///
///     NativeMoviePlayer::Play(resource, {this, &Caller::OnMovieEvent});  // told "ON_MOVIE_PLAYER_CLOSED" at the end
class NativeMoviePlayer final : public SubjectObserver {
public:
    enum class eScaleType { NONE = 0, FIT_BEST = 1, FIT_HEIGHT = 2, FIT_WIDTH = 3, FULLSCREEN = 4 };
    friend ENGINE_ENUM(eScaleType, NONE, FIT_BEST, FIT_HEIGHT, FIT_WIDTH, FULLSCREEN);

    using MovieEventCallback = Engine::Action<std::string>;

    static constexpr std::string_view FLOW_ACTION_PLAY_MOVIE_ACTION_KEY = "PLAY_MOVIE";
    /// The folder of the movie files, and the name of the movie view's object.
    static constexpr std::string_view MODULE_KEY = "NativeMoviePlayer";

    static void Play(Engine::Ref<TavixStudios::VideoResources::VideoResource> resource,
                     MovieEventCallback movieEventCallback = nullptr);
    /// Closes the movie; with `triggerFlow`, its follow-up action runs.
    static void Stop(bool triggerFlow);
    static void Pause();
    static void Resume();
    static void Resize();
    static void SetScaleType(eScaleType scaleType);
    static void SetVolume(float volume);

    /// While the movie view is the flow's current view.
    static bool IsPlaying();
    /// Whether the last movie that ended was skipped; false until one ends.
    static bool LastMovieSkipped();
    static void SetLastMovieSkipped(bool skipped);
    static Engine::Ref<TavixStudios::VideoResources::VideoResource> CurrentResource();

    static Engine::Ref<NativeMoviePlayer> Instance();
    static bool IsInstanceNull();

private:
    /// Outlives the movie view.
    struct Statics {
        Engine::Ref<NativeMoviePlayer> m_Instance;
        Engine::Ref<TavixStudios::VideoResources::VideoResource> m_Resource;  // the movie last started
        bool m_LastMovieSkipped = false;
    };
    static Statics& Stored();
};

/// The two start-up movies' reports. The file names are compared exactly.
class NativeMoviePlayerTelemetry {
public:
    static void OnPlaybackStarted(const std::string& filename);
    static void OnPlaybackCompleted(const std::string& filename);
    static void OnPlaybackSkipped(const std::string& filename);
    /// Without a result the event has no parameters.
    static void LogTelemetryEvent(const std::string& name, const std::optional<std::string>& result = std::nullopt);
};
