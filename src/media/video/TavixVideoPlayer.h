#pragma once

#include "engine/base/Callback.h"
#include "engine/video/VideoPlayer.h"
#include "media/video/VideoResource.h"
#include "media/video/VideoTargets.h"

namespace TavixStudios::Videos {

struct VideoPlayerCallbacks;

/// Plays one VideoResource on the engine's video player: copies its settings in, picks the sound track by the
/// player's language, routes sound and picture to the output targets, counts views at each end, and raises its own
/// events, each with the resource.
class TavixVideoPlayer final : public Engine::Component {
public:
    enum class eErrorType { NONE = 0, UNKNOWN = 1 };
    friend ENGINE_ENUM(eErrorType, NONE, UNKNOWN);

    using Resource = Engine::Ref<VideoResources::VideoResource>;

    static void Describe(Engine::Fields<TavixVideoPlayer>& fields);

    void Prepare(Resource resource);
    /// Configures everything again, then plays.
    void Play(Resource resource);
    void Pause();
    void Resume();
    void Stop();
    /// Stop, then PlaybackSkipped.
    void Skip();

    bool VideoPlaying() const;
    bool IsPrepared() const;
    std::int64_t Frame() const;
    bool IsPaused() const;
    /// Playback as a part of the clip's length; 0 without a clip.
    float NormalizedTime() const;
    void SetNormalizedTime(float ratio);

    Resource CurrentResource() const { return m_Resource; }
    /// Fits the picture's surface to the current frame again, as the first frame did; nothing before it.
    void RefitVideoTarget() { ResizeVideoTarget(m_Player, m_VideoTarget); }

    /// Opens the full-screen video view through the flow action "PLAY_VIDEO".
    static void TriggerVideoView(Resource resource, std::shared_ptr<VideoPlayerCallbacks> callbacks);

    Engine::Event<Resource, eErrorType> ErrorReceived;
    Engine::Event<Resource, std::int64_t> FrameReady;
    Engine::Event<Resource> FrameDropped;
    Engine::Event<Resource> PlaybackCompleted;
    Engine::Event<Resource> PlaybackLooped;
    Engine::Event<Resource> PlaybackSkipped;
    Engine::Event<Resource> PlaybackStarted;
    Engine::Event<Resource> PrepareCompleted;
    Engine::Event<Resource> SeekCompleted;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    static void ConfigurePlayer(Engine::Ref<Engine::VideoPlayer> player, Resource resource);
    static void ConfigureAudioOutput(Engine::Ref<Engine::VideoPlayer> player,
                                     Engine::Ref<Output::Audio::AudioTarget> audioTarget, Resource resource);
    static void ConfigureVideoOutput(Engine::Ref<Engine::VideoPlayer> player,
                                     Engine::Ref<Output::Video::VideoTarget> videoTarget, Resource resource);
    static std::uint16_t GetLocalizedAudioTrackIndex(Resource resource, std::uint16_t defaultValue);
    static eErrorType ErrorMessageToType(const std::string& message);
    static double GetDuration(Engine::Ref<Engine::VideoPlayer> player);
    void ResizeVideoTarget(Engine::Ref<Engine::VideoPlayer> player, Engine::Ref<Output::Video::VideoTarget> target);
    void Configure();

    void OnClockResync(Engine::Ref<Engine::VideoPlayer> player, double seconds);
    void OnError(Engine::Ref<Engine::VideoPlayer> player, std::string message);
    void OnFrameDropped(Engine::Ref<Engine::VideoPlayer> player);
    void OnFrameReady(Engine::Ref<Engine::VideoPlayer> player, std::int64_t frame);
    void OnLoopPointReached(Engine::Ref<Engine::VideoPlayer> player);
    void OnPrepareCompleted(Engine::Ref<Engine::VideoPlayer> player);
    void OnSeekCompleted(Engine::Ref<Engine::VideoPlayer> player);
    void OnStarted(Engine::Ref<Engine::VideoPlayer> player);
    void OnAudioTargetModified(Engine::Ref<Output::Audio::AudioTarget> target);
    void OnVideoTargetModified(Engine::Ref<Output::Video::VideoTarget> target);

    Engine::Ref<Output::Audio::AudioTarget> m_AudioTarget;
    Engine::Ref<Output::Video::VideoTarget> m_VideoTarget;
    Engine::Ref<Engine::VideoPlayer> m_Player;
    bool m_ReleaseVideoTextureOnDestroy = false;

    Resource m_Resource;
    bool m_WasPausedByFocusLoss = false;
};

/// What a caller of the video view wants to hear of; every member may stay empty.
struct VideoPlayerCallbacks {
    using Resource = TavixVideoPlayer::Resource;

    Engine::Action<Resource, TavixVideoPlayer::eErrorType> ErrorReceived;
    Engine::Action<Resource, std::int64_t> FrameReady;
    Engine::Action<Resource> FrameDropped;
    Engine::Action<Resource> PlaybackCompleted;
    Engine::Action<Resource> PlaybackLooped;
    Engine::Action<Resource> PlaybackSkipped;
    Engine::Action<Resource> PlaybackStarted;
    Engine::Action<Resource> PrepareCompleted;
    Engine::Action<Resource> SeekCompleted;
};

}  // namespace TavixStudios::Videos
