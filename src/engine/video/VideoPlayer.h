#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/EnumNames.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/video/VideoClip.h"

namespace Engine {

enum class VideoSource { VideoClip, Url };
ENGINE_ENUM(VideoSource, VideoClip, Url);

enum class VideoAspectRatio { NoScaling, FitVertically, FitHorizontally, FitInside, FitOutside, Stretch };
ENGINE_ENUM(VideoAspectRatio, NoScaling, FitVertically, FitHorizontally, FitInside, FitOutside, Stretch);

/// What moves the picture on: the sound that is heard, or the unscaled frame time.
enum class VideoTimeSource { AudioClock, GameTime };
ENGINE_ENUM(VideoTimeSource, AudioClock, GameTime);

enum class VideoAudioOutputMode { None, AudioSource, Direct };
ENGINE_ENUM(VideoAudioOutputMode, None, AudioSource, Direct);

enum class VideoRenderMode { CameraFarPlane, CameraNearPlane, RenderTexture, MaterialOverride };
ENGINE_ENUM(VideoRenderMode, CameraFarPlane, CameraNearPlane, RenderTexture, MaterialOverride);

/// Plays a video file, decoded on a thread of its own, with its sound in step. Every notification is raised on the
/// main thread during Update. On a virtual clock the player waits for the decoder where it needs a frame, so that a run
/// gives the same frames, drawn or not.
///
///     player->SetUrl(file);  // or SetClip
///     player->PrepareCompleted.Add(this, &Popup::OnPrepared);
///     player->Prepare();
class VideoPlayer final : public Component {
public:
    static void Describe(Fields<VideoPlayer>& fields);

    VideoPlayer();
    ~VideoPlayer() override;

    VideoSource Source() const { return m_Source; }
    void SetSource(VideoSource source) { m_Source = source; }
    Ref<VideoClip> Clip() const { return m_Clip; }
    void SetClip(Ref<VideoClip> clip) { m_Clip = clip; }
    /// A path, or a file:// address.
    const std::string& Url() const { return m_Url; }
    void SetUrl(std::string url) { m_Url = std::move(url); }

    VideoAspectRatio AspectRatio() const { return m_AspectRatio; }
    void SetAspectRatio(VideoAspectRatio mode) { m_AspectRatio = mode; }
    int ControlledAudioTrackCount() const { return m_ControlledAudioTrackCount; }
    void SetControlledAudioTrackCount(int count) { m_ControlledAudioTrackCount = std::max(0, count); }
    bool IsLooping() const { return m_IsLooping; }
    void SetLooping(bool isLooping) { m_IsLooping = isLooping; }
    float PlaybackSpeed() const { return m_PlaybackSpeed; }
    /// Clamped to 0..3, as the sound's pitch is.
    void SetPlaybackSpeed(float speed);
    bool SendFrameReadyEvents() const { return m_SendFrameReadyEvents; }
    void SetSendFrameReadyEvents(bool send) { m_SendFrameReadyEvents = send; }
    /// On: frames that the clock has passed are dropped. Off: on game time the clock waits for each frame.
    bool SkipOnDrop() const { return m_SkipOnDrop; }
    void SetSkipOnDrop(bool skip) { m_SkipOnDrop = skip; }
    VideoTimeSource TimeSource() const { return m_TimeSource; }
    void SetTimeSource(VideoTimeSource source) { m_TimeSource = source; }
    /// On: the clock and the sound start only when the first frame is there.
    bool WaitForFirstFrame() const { return m_WaitForFirstFrame; }
    void SetWaitForFirstFrame(bool wait) { m_WaitForFirstFrame = wait; }

    static constexpr bool CanSetTime() { return true; }
    static constexpr bool CanSetPlaybackSpeed() { return true; }
    static constexpr bool CanSetSkipOnDrop() { return true; }
    static constexpr bool CanSetTimeSource() { return true; }

    VideoAudioOutputMode AudioOutputMode() const { return m_AudioOutputMode; }
    void SetAudioOutputMode(VideoAudioOutputMode mode) { m_AudioOutputMode = mode; }
    /// The source that plays this track in the audio-source mode. Its clip is replaced by the track while it plays.
    void SetTargetAudioSource(int track, Ref<AudioSource> source);
    Ref<AudioSource> GetTargetAudioSource(int track) const;
    /// The track's volume in the direct mode, 0..1. The track whose volume was set last is the one heard.
    void SetDirectAudioVolume(int track, float volume);
    float GetDirectAudioVolume(int track) const;

    VideoRenderMode RenderMode() const { return m_RenderMode; }
    void SetRenderMode(VideoRenderMode mode);
    Ref<Camera> TargetCamera() const { return m_TargetCamera; }
    void SetTargetCamera(Ref<Camera> camera);
    float TargetCameraAlpha() const { return m_TargetCameraAlpha; }
    void SetTargetCameraAlpha(float alpha) { m_TargetCameraAlpha = std::clamp(alpha, 0.0f, 1.0f); }
    Ref<RenderTexture> TargetTexture() const { return m_TargetTexture; }
    void SetTargetTexture(Ref<RenderTexture> texture) { m_TargetTexture = texture; }
    Ref<Renderer> TargetMaterialRenderer() const { return m_TargetMaterialRenderer; }
    void SetTargetMaterialRenderer(Ref<Renderer> renderer);
    const std::string& TargetMaterialProperty() const { return m_TargetMaterialProperty; }
    void SetTargetMaterialProperty(std::string name);

    /// The latest frame shown; null until the first.
    Ref<Texture> GetTexture() const;

    /// Opens the file and decodes its first frame and its sound; PrepareCompleted follows, or ErrorReceived.
    void Prepare();
    /// Prepares first when needed; resumes a paused video.
    void Play();
    void Pause();
    /// Closes the file. The next Play starts from the beginning.
    void Stop();

    bool IsPrepared() const;
    bool IsPlaying() const { return m_State == State::Playing; }
    bool IsPaused() const { return m_State == State::Paused; }
    /// Seconds into the video.
    double Time() const { return m_Clock; }
    /// Seeks; SeekCompleted follows once the frame is there.
    void SetTime(double seconds);
    /// The index of the frame shown; -1 before the first.
    std::int64_t Frame() const { return m_FrameIndex; }
    void SetFrame(std::int64_t index);
    /// These are 0 until the video has been prepared.
    double Length() const;
    std::int64_t FrameCount() const;
    double FrameRate() const;
    int Width() const;
    int Height() const;
    int AudioTrackCount() const;
    std::string GetAudioLanguageCode(int track) const;
    int GetAudioChannelCount(int track) const;
    int GetAudioSampleRate(int track) const;

    Event<Ref<VideoPlayer>, std::string> ErrorReceived;
    Event<Ref<VideoPlayer>> FrameDropped;
    /// Raised for the first frame, then for every frame while SendFrameReadyEvents is on.
    Event<Ref<VideoPlayer>, std::int64_t> FrameReady;
    /// The end was reached; a looping video goes on from its start.
    Event<Ref<VideoPlayer>> LoopPointReached;
    Event<Ref<VideoPlayer>> PrepareCompleted;
    Event<Ref<VideoPlayer>> SeekCompleted;
    /// The clock jumped to the sound's, by this many seconds.
    Event<Ref<VideoPlayer>, double> ClockResyncOccurred;
    Event<Ref<VideoPlayer>> Started;

private:
    enum class State { Idle, Preparing, Prepared, Playing, Paused, Failed };
    struct Decoding;
    struct TrackOutput {
        Ref<AudioSource> source;
        float directVolume = 1.0f;
    };

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::string FileToOpen() const;
    void TakeDecoderReports();
    void OnPrepared();
    void Begin();
    void Advance();
    bool ShowDueFrame();
    void Show(struct DecodedVideoFrame& frame);
    void ReachEnd();
    void Fail(const std::string& message);
    Ref<AudioSource> SoundSource();
    int SoundTrack() const;
    void StartSound(double at);
    void UpdateOutput();
    void UpdateCameraPlane();
    void Close();

    VideoSource m_Source = VideoSource::VideoClip;
    Ref<VideoClip> m_Clip;
    std::string m_Url;
    VideoAspectRatio m_AspectRatio = VideoAspectRatio::FitInside;
    int m_ControlledAudioTrackCount = 1;
    bool m_IsLooping = false;
    float m_PlaybackSpeed = 1.0f;
    bool m_SendFrameReadyEvents = false;
    bool m_SkipOnDrop = true;
    VideoTimeSource m_TimeSource = VideoTimeSource::AudioClock;
    bool m_WaitForFirstFrame = true;
    bool m_PlayOnAwake = false;
    VideoAudioOutputMode m_AudioOutputMode = VideoAudioOutputMode::Direct;
    std::vector<TrackOutput> m_Tracks;
    int m_DirectTrack = 0;
    VideoRenderMode m_RenderMode = VideoRenderMode::CameraFarPlane;
    Ref<Camera> m_TargetCamera;
    float m_TargetCameraAlpha = 1.0f;
    Ref<RenderTexture> m_TargetTexture;
    Ref<Renderer> m_TargetMaterialRenderer;
    std::string m_TargetMaterialProperty = "_MainTex";

    State m_State = State::Idle;
    bool m_PlayWhenPrepared = false;
    std::shared_ptr<Decoding> m_Decoding;
    std::optional<VideoStreamInfo>
        m_Info;  // the main thread's copy, once prepared  // shared with its thread, which may outlive a closing player
    double m_Clock = 0.0;     // seconds into the current lap
    int m_Lap = 0;            // of a looping video; the decoder counts them too
    double m_ShownAt = -1.0;  // the time of the frame shown, laps included
    double m_PendingSeek = -1.0;
    std::int64_t m_FrameIndex = -1;
    bool m_HasStarted = false;
    bool m_IsSeeking = false;
    bool m_SoundStarted = false;
    double m_LastSoundTime = 0.0;
    Owned<Texture> m_Texture;
    std::vector<Owned<AudioClip>> m_TrackClips;
    Ref<AudioSource> m_DirectSource;
    Ref<GameObject> m_Plane;
    Owned<Material> m_PlaneMaterial;
    Ref<Material> m_OverriddenMaterial;
};

}  // namespace Engine
