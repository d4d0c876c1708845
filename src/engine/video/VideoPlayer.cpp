/*
 * Plays a video by letting a decoding thread fill a short queue of frames, from which the main
 * thread shows those that m_Clock has reached. Prepare starts the thread and Close joins it. In
 * between, Update first takes what the thread reports, then Advance moves the clock, shows the due
 * frame and looks for the end. A generation number marks frames from before a seek as stale, and a
 * lap number orders frames across loops. Events are raised without the mutex held, and their
 * handlers may change the player's state, so the state is tested again after them.
 */
#include "engine/video/VideoPlayer.h"

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/device/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"

namespace Engine {

ENGINE_CLASS(VideoPlayer, Component);

namespace {

// The decoder sleeps once this many frames are queued, which bounds the memory they take.
constexpr int kFramesAhead = 6;
// Tracks are decoded to this rate and channel count whatever the file holds, so the clips made
// from them share one format.
constexpr int kSoundRate = 44100;
constexpr int kSoundChannels = 2;
constexpr int kPlaneOrder = 32000;
// Keeps the plane just inside the camera's clip range instead of exactly on its edge.
constexpr float kPlaneInset = 0.01f;
// Drift up to this is left alone; beyond it the picture's clock jumps to the sound's.
constexpr double kResyncSeconds = 0.06;
constexpr double kTimeEpsilon = 1e-6;  // frame times come from a time base, and need not be exact

// With a virtual clock the main thread waits for the decoder, so which frame is shown does not
// depend on how fast decoding runs. With a real one it never waits for a frame, and the last
// picture stays up.
bool IsClockVirtual() {
    return Platform::Current().clock->IsVirtual();
}

std::string WithoutScheme(const std::string& url) {
    constexpr std::string_view scheme = "file://";
    return url.starts_with(scheme) ? url.substr(scheme.size()) : url;
}

// For a source of 1920 by 1080 in a target of 10 by 10, FitInside takes the smaller factor and
// gives 10 by 5.625, while FitOutside takes the larger and gives about 17.78 by 10. A source
// without a size fills the target, which also avoids dividing by zero.
Vector2 Scaled(VideoAspectRatio mode, Vector2 source, Vector2 target) {
    if (source.x <= 0 || source.y <= 0) return target;
    switch (mode) {
        case VideoAspectRatio::NoScaling: return source;
        case VideoAspectRatio::FitVertically: return {source.x * target.y / source.y, target.y};
        case VideoAspectRatio::FitHorizontally: return {target.x, source.y * target.x / source.x};
        case VideoAspectRatio::FitInside: {
            const float factor = std::min(target.x / source.x, target.y / source.y);
            return source * factor;
        }
        case VideoAspectRatio::FitOutside: {
            const float factor = std::max(target.x / source.x, target.y / source.y);
            return source * factor;
        }
        case VideoAspectRatio::Stretch: return target;
    }
    return target;
}

}  // namespace

/// What the main thread and the decoding thread share. Everything but the thread itself is guarded by the mutex.
struct VideoPlayer::Decoding {
    // A frame with the seek and the loop it belongs to. Its time counts from the start of the
    // file, so without the lap the first frame of a second round would seem long overdue.
    struct Frame {
        DecodedVideoFrame picture;
        int generation = 0;
        int lap = 0;
    };

    std::mutex mutex;
    // Both sides wait on it: the decoder for room, a seek or closing, and the main thread, under a
    // virtual clock, for frames, an end or an error.
    std::condition_variable changed;
    std::thread thread;

    // Asked by the main thread.
    std::string file;
    int tracks = 0;
    bool isLooping = false;
    bool isClosing = false;
    // Negative when no seek is waiting; the decoding thread sets it back as it takes the seek up.
    double seekTo = -1.0;
    int generation = 0;  // raised by each seek, so that frames from before it are known

    // Answered by the decoding thread.
    bool isOpen = false;
    std::string error;
    VideoStreamInfo info;
    // Whole tracks, filled before isOpen is set and not touched by the thread afterwards.
    std::vector<std::vector<float>> sound;
    std::deque<Frame> frames;
    bool hasEnded = false;  // of this generation

    // The body of the decoding thread. It decodes the sound in full before it reports the file as
    // open, so the main thread finds the information and all tracks together. The slow work runs
    // without the lock. Exceptions end here as an error text, since one that left the thread's
    // function would terminate the program.
    void Run() {
        try {
            std::unique_ptr<VideoDecoder> decoder = OpenVideoDecoder(file);
            std::vector<std::vector<float>> decoded;
            // Asking for more tracks than the file has is no error; the surplus is ignored.
            const int count = std::min<int>(tracks, static_cast<int>(decoder->Info().audioTracks.size()));
            for (int track = 0; track < count; ++track)
                decoded.push_back(decoder->DecodeAudio(track, kSoundRate, kSoundChannels));
            {
                const std::scoped_lock lock(mutex);
                info = decoder->Info();
                sound = std::move(decoded);
                isOpen = true;
            }
            changed.notify_all();
            Decode(*decoder);
        } catch (const std::exception& fault) {
            {
                const std::scoped_lock lock(mutex);
                error = fault.what();
            }
            changed.notify_all();
        }
    }

    // Makes one frame per round: it waits for something to do, decodes without the lock, then
    // queues the frame if no seek came meanwhile. A waiting seek goes before decoding, and closing
    // goes before both.
    void Decode(VideoDecoder& decoder) {
        int lap = 0;
        bool hasFrameThisLap = false;
        for (;;) {
            int current = 0;
            {
                std::unique_lock lock(mutex);
                changed.wait(
                    lock, [&] { return isClosing || seekTo >= 0 || (!hasEnded && std::ssize(frames) < kFramesAhead); });
                if (isClosing) return;
                if (seekTo >= 0) {
                    const double target = seekTo;
                    seekTo = -1.0;
                    frames.clear();
                    hasEnded = false;
                    lap = 0;
                    hasFrameThisLap = false;
                    // Seeking may take a while, and the decoder belongs to this thread alone, so
                    // the main thread need not be held up.
                    lock.unlock();
                    decoder.Seek(target);
                    // Back to the wait, so that closing or a newer seek is noticed before a frame
                    // is decoded.
                    continue;
                }
                current = generation;
            }
            DecodedVideoFrame picture;
            const bool got = decoder.Next(picture);
            bool rewind = false;
            {
                const std::scoped_lock lock(mutex);
                // A seek arrived while this frame was being decoded. The frame is thrown away, and
                // so is an end of file found there, which would otherwise count for the new
                // position.
                if (current != generation) continue;
                if (got) {
                    frames.push_back({std::move(picture), current, lap});
                    hasFrameThisLap = true;
                } else if (isLooping && hasFrameThisLap) {
                    // Only a lap that gave a frame is followed by another; a file without any
                    // would rewind forever.
                    rewind = true;
                } else {
                    // Stops decoding until a seek clears it. Frames may still be queued, so this
                    // alone does not mean that playback is over.
                    hasEnded = true;
                }
            }
            changed.notify_all();
            if (rewind) {
                // The next lap is decoded while the last frames of this one still wait in the
                // queue, so a loop needs no pause. A seek that comes now sets the lap back to 0 on
                // the next round.
                decoder.Seek(0.0);
                ++lap;
                hasFrameThisLap = false;
            }
        }
    }
};

void VideoPlayer::Describe(Fields<VideoPlayer>& fields) {
    fields.Optional("source", &VideoPlayer::m_Source);
    fields.Optional("clip", &VideoPlayer::m_Clip);
    fields.Optional("url", &VideoPlayer::m_Url);
    fields.Optional("aspectRatio", &VideoPlayer::m_AspectRatio);
    fields.Optional("controlledAudioTrackCount", &VideoPlayer::m_ControlledAudioTrackCount);
    fields.Optional("isLooping", &VideoPlayer::m_IsLooping);
    fields.Optional("playbackSpeed", &VideoPlayer::m_PlaybackSpeed);
    fields.Optional("sendFrameReadyEvents", &VideoPlayer::m_SendFrameReadyEvents);
    fields.Optional("skipOnDrop", &VideoPlayer::m_SkipOnDrop);
    fields.Optional("timeSource", &VideoPlayer::m_TimeSource);
    fields.Optional("waitForFirstFrame", &VideoPlayer::m_WaitForFirstFrame);
    fields.Optional("playOnAwake", &VideoPlayer::m_PlayOnAwake);
    fields.Optional("audioOutputMode", &VideoPlayer::m_AudioOutputMode);
    fields.Optional("renderMode", &VideoPlayer::m_RenderMode);
    fields.Optional("targetCamera", &VideoPlayer::m_TargetCamera);
    fields.Optional("targetCameraAlpha", &VideoPlayer::m_TargetCameraAlpha);
    fields.Optional("targetTexture", &VideoPlayer::m_TargetTexture);
    fields.Optional("targetMaterialRenderer", &VideoPlayer::m_TargetMaterialRenderer);
    fields.Optional("targetMaterialProperty", &VideoPlayer::m_TargetMaterialProperty);
}

VideoPlayer::VideoPlayer() = default;

// Destroying a std::thread that was not joined terminates the program, so Close has to run even if
// OnDestroy did not.
VideoPlayer::~VideoPlayer() {
    Close();
}

void VideoPlayer::Awake() {
    if (m_PlayOnAwake) Play();
}

void VideoPlayer::OnDisable() {
    if (m_State == State::Playing) Pause();
}

void VideoPlayer::OnDestroy() {
    Close();
    // The plane is a child of the camera, not of this object, and would outlive the player.
    if (m_Plane) Destroy(m_Plane);
}

// A speed of 0 holds the clock still. A routed source is left alone until StartSound has taken it
// over, which then gives it the current speed.
void VideoPlayer::SetPlaybackSpeed(float speed) {
    m_PlaybackSpeed = std::clamp(speed, 0.0f, 3.0f);
    for (const TrackOutput& track : m_Tracks) {
        if (track.source && m_SoundStarted) track.source->SetPitch(m_PlaybackSpeed);
    }
    if (m_DirectSource) m_DirectSource->SetPitch(m_PlaybackSpeed);
}

void VideoPlayer::SetTargetAudioSource(int track, Ref<AudioSource> source) {
    if (track < 0) return;
    // The list grows to fit, so tracks can be routed before the file is open and its track count
    // known.
    if (std::ssize(m_Tracks) <= track) m_Tracks.resize(static_cast<size_t>(track) + 1);
    m_Tracks[static_cast<size_t>(track)].source = source;
}

Ref<AudioSource> VideoPlayer::GetTargetAudioSource(int track) const {
    if (track < 0 || track >= std::ssize(m_Tracks)) return nullptr;
    return m_Tracks[static_cast<size_t>(track)].source;
}

void VideoPlayer::SetDirectAudioVolume(int track, float volume) {
    if (track < 0) return;
    if (std::ssize(m_Tracks) <= track) m_Tracks.resize(static_cast<size_t>(track) + 1);
    m_Tracks[static_cast<size_t>(track)].directVolume = std::clamp(volume, 0.0f, 1.0f);
    // Setting a volume also picks the track heard in the direct mode. The volume applies at once,
    // the choice of track at the next StartSound.
    m_DirectTrack = track;
    if (m_DirectSource) m_DirectSource->SetVolume(m_Tracks[static_cast<size_t>(track)].directVolume);
}

float VideoPlayer::GetDirectAudioVolume(int track) const {
    if (track < 0 || track >= std::ssize(m_Tracks)) return 1.0f;
    return m_Tracks[static_cast<size_t>(track)].directVolume;
}

void VideoPlayer::SetRenderMode(VideoRenderMode mode) {
    m_RenderMode = mode;
    UpdateOutput();
}

void VideoPlayer::SetTargetCamera(Ref<Camera> camera) {
    m_TargetCamera = camera;
    // The plane hangs under the old camera and has a layer chosen for it, so UpdateOutput builds a
    // new one for the new camera.
    if (m_Plane) {
        Destroy(m_Plane);
        m_Plane = nullptr;
    }
    UpdateOutput();
}

void VideoPlayer::SetTargetMaterialRenderer(Ref<Renderer> renderer) {
    m_TargetMaterialRenderer = renderer;
    // With this empty, UpdateOutput fetches the new renderer's material and gives it the texture.
    m_OverriddenMaterial = nullptr;
    UpdateOutput();
}

void VideoPlayer::SetTargetMaterialProperty(std::string name) {
    m_TargetMaterialProperty = std::move(name);
    m_OverriddenMaterial = nullptr;
    UpdateOutput();
}

Ref<Texture> VideoPlayer::GetTexture() const {
    return m_Texture;
}

std::string VideoPlayer::FileToOpen() const {
    if (m_Source == VideoSource::Url) return WithoutScheme(m_Url);
    return m_Clip ? m_Clip->File() : std::string();
}

// Starts opening the file and returns; the result arrives through TakeDecoderReports. It does
// nothing unless the player is idle or has failed, so calling it again while a file is open does
// no harm.
void VideoPlayer::Prepare() {
    if (m_State != State::Idle && m_State != State::Failed) return;
    const std::string file = FileToOpen();
    if (file.empty()) {
        Fail(m_Source == VideoSource::Url ? "no address to play" : "no clip to play");
        return;
    }
    m_Decoding = std::make_shared<Decoding>();
    m_Decoding->file = file;
    m_Decoding->tracks = m_AudioOutputMode == VideoAudioOutputMode::None ? 0 : m_ControlledAudioTrackCount;
    m_Decoding->isLooping = m_IsLooping;
    // A time set beforehand becomes the first seek. Without one this is -1, which the thread takes
    // as no seek, and the clock starts at 0.
    m_Decoding->seekTo = m_PendingSeek;
    m_Clock = std::max(0.0, m_PendingSeek);
    m_PendingSeek = -1.0;
    // Started last, since the fields above are written without the lock. The thread holds its own
    // share of the Decoding.
    m_Decoding->thread = std::thread([decoding = m_Decoding] { decoding->Run(); });
    m_State = State::Preparing;
}

void VideoPlayer::Play() {
    switch (m_State) {
        case State::Idle:
        case State::Failed:
            // Set before Prepare, because a failure there clears it again through Close.
            m_PlayWhenPrepared = true;
            Prepare();
            return;
        case State::Preparing: m_PlayWhenPrepared = true; return;
        case State::Prepared: Begin(); return;
        case State::Paused:
            m_State = State::Playing;
            for (const TrackOutput& track : m_Tracks) {
                if (track.source && m_AudioOutputMode == VideoAudioOutputMode::AudioSource) track.source->UnPause();
            }
            if (m_DirectSource) m_DirectSource->UnPause();
            return;
        case State::Playing: return;
    }
}

void VideoPlayer::Pause() {
    if (m_State == State::Preparing) {
        // Preparing goes on; only the wish to play as soon as it is done is withdrawn.
        m_PlayWhenPrepared = false;
        return;
    }
    if (m_State != State::Playing && m_State != State::Prepared) return;
    m_State = State::Paused;
    if (const Ref<AudioSource> sound = SoundSource()) sound->Pause();
}

void VideoPlayer::Stop() {
    // This must come before Close, which clears m_SoundStarted.
    if (const Ref<AudioSource> sound = SoundSource(); sound && m_SoundStarted) sound->Stop();
    Close();
    m_State = State::Idle;
    m_Clock = 0.0;
    // Keeps UpdateOutput from handing out the old picture until a new frame is shown.
    m_FrameIndex = -1;
}

// Ends the decoding thread and forgets what belonged to the open file. It blocks until the thread
// notices, which it does only in Decode, so a file still being opened or its sound being decoded
// is waited for. State, clock and frame index are left to the caller.
void VideoPlayer::Close() {
    if (m_Decoding) {
        {
            // Under the lock, or the thread could test the flag just before it is set, then sleep
            // through the notification.
            const std::scoped_lock lock(m_Decoding->mutex);
            m_Decoding->isClosing = true;
        }
        m_Decoding->changed.notify_all();
        // The decoder finishes the step it is in; the file closes with the thread.
        m_Decoding->thread.join();  // after the step it is in
        m_Decoding.reset();
    }
    m_Info.reset();
    m_PlayWhenPrepared = false;
    m_Lap = 0;
    m_ShownAt = -1.0;
    m_HasStarted = false;
    m_IsSeeking = false;
    m_SoundStarted = false;
    m_TrackClips.clear();
}

bool VideoPlayer::IsPrepared() const {
    return m_State == State::Prepared || m_State == State::Playing || m_State == State::Paused;
}

// Before the player is prepared, the time is kept for Prepare or passed to the thread, and cannot
// be limited because the length is unknown. Afterwards it is cut to the length: 12 in a video of
// 10 seconds means 10. The seek is complete only when Advance finds a frame of the new generation,
// or the end.
void VideoPlayer::SetTime(double seconds) {
    seconds = std::max(0.0, seconds);
    if (!m_Decoding || m_State == State::Preparing) {
        m_PendingSeek = seconds;
        if (m_Decoding) {
            // Frames the decoder made before it sees the seek must not count as the first one.
            const std::scoped_lock lock(m_Decoding->mutex);
            m_Decoding->seekTo = seconds;
            m_Decoding->hasEnded = false;
            ++m_Decoding->generation;
        }
        m_Clock = seconds;
        return;
    }
    const double length = Length();
    if (length > 0) seconds = std::min(seconds, length);
    {
        const std::scoped_lock lock(m_Decoding->mutex);
        m_Decoding->seekTo = seconds;
        // An end the decoder found before the seek is not this generation's, whenever the decoder takes the seek up.
        m_Decoding->hasEnded = false;
        // Makes the frames already queued stale at once, even before the thread takes the seek up.
        ++m_Decoding->generation;
    }
    m_Decoding->changed.notify_all();
    m_Clock = seconds;
    // The decoder counts laps from 0 again after a seek, and the two counts must agree.
    m_Lap = 0;
    m_ShownAt = -1.0;
    m_IsSeeking = true;
    if (const Ref<AudioSource> sound = SoundSource(); sound && m_SoundStarted)
        sound->SetTime(static_cast<float>(seconds));
}

// At 30 frames a second, frame 45 becomes 1.5 seconds. Before the player is prepared the rate is 0
// and the call does nothing.
void VideoPlayer::SetFrame(std::int64_t index) {
    const double rate = FrameRate();
    if (rate > 0) SetTime(static_cast<double>(index) / rate);
}

// This and the getters below read m_Info, the main thread's own copy, and so need no lock. They
// give zero or empty values before OnPrepared fills it and after Close.
double VideoPlayer::Length() const {
    return m_Info ? m_Info->duration : 0.0;
}

std::int64_t VideoPlayer::FrameCount() const {
    return m_Info ? m_Info->frameCount : 0;
}

double VideoPlayer::FrameRate() const {
    return m_Info ? m_Info->frameRate : 0.0;
}

int VideoPlayer::Width() const {
    return m_Info ? m_Info->width : 0;
}

int VideoPlayer::Height() const {
    return m_Info ? m_Info->height : 0;
}

int VideoPlayer::AudioTrackCount() const {
    return m_Info ? static_cast<int>(m_Info->audioTracks.size()) : 0;
}

std::string VideoPlayer::GetAudioLanguageCode(int track) const {
    if (track < 0 || track >= AudioTrackCount()) return {};
    return m_Info->audioTracks[static_cast<size_t>(track)].language;
}

int VideoPlayer::GetAudioChannelCount(int track) const {
    if (track < 0 || track >= AudioTrackCount()) return 0;
    return m_Info->audioTracks[static_cast<size_t>(track)].channels;
}

int VideoPlayer::GetAudioSampleRate(int track) const {
    if (track < 0 || track >= AudioTrackCount()) return 0;
    return m_Info->audioTracks[static_cast<size_t>(track)].sampleRate;
}

void VideoPlayer::Update() {
    // Noted before the reports, since they may begin playback. Begin has then shown its first
    // frame, and advancing now would add time that passed before it.
    const bool wasPlaying = m_State == State::Playing;
    TakeDecoderReports();
    if (wasPlaying && m_State == State::Playing) Advance();
}

// Finishes the preparation or passes on a failure. The error is copied and the lock released
// before Fail, which calls Close and would lock the same mutex again.
void VideoPlayer::TakeDecoderReports() {
    if (!m_Decoding) return;
    std::string error;
    bool isNowPrepared = false;
    {
        std::unique_lock lock(m_Decoding->mutex);
        if (m_State == State::Preparing) {
            // Prepared means the first frame is there too.
            auto isReady = [&] {
                const auto isCurrent = [&](const Decoding::Frame& frame) {
                    return frame.generation == m_Decoding->generation;
                };
                // An end without frames counts as ready too, or a file or seek that yields none
                // would keep the player preparing forever.
                return !m_Decoding->error.empty() ||
                       (m_Decoding->isOpen &&
                        (std::ranges::any_of(m_Decoding->frames, isCurrent) || m_Decoding->hasEnded));
            };
            if (IsClockVirtual()) m_Decoding->changed.wait(lock, isReady);
            if (!isReady()) return;
            isNowPrepared = m_Decoding->error.empty();
        }
        error = m_Decoding->error;
    }
    if (!error.empty()) {
        Fail(error);
        return;
    }
    if (isNowPrepared) OnPrepared();
}

void VideoPlayer::OnPrepared() {
    m_State = State::Prepared;
    {
        const std::scoped_lock lock(m_Decoding->mutex);
        m_Info = m_Decoding->info;
    }
    // A track as long as the picture, so that its clock and its times agree with the video's to the end.
    const auto frames = static_cast<size_t>(std::ceil(m_Info->duration * kSoundRate));
    for (std::vector<float>& samples : m_Decoding->sound) {
        // A video of 2.5 seconds needs 110250 samples per channel, so a shorter stereo track is
        // filled up with silence to 220500 floats. A longer one is not cut.
        if (!samples.empty() && samples.size() < frames * kSoundChannels) samples.resize(frames * kSoundChannels, 0.0f);
        // A track without samples still takes its place, so that indices match the file's track
        // numbers.
        m_TrackClips.push_back(samples.empty() ? Owned<AudioClip>()
                                               : Create<AudioClip>(std::span(samples), kSoundChannels, kSoundRate));
    }
    m_Decoding->sound.clear();
    if (!m_Texture) m_Texture = Create<Texture>();
    const Ref<VideoPlayer> self(this);
    PrepareCompleted.Raise(self);
    // A handler may have started, stopped or paused the player just now, so the state is asked
    // again.
    if (m_PlayWhenPrepared && m_State == State::Prepared) Begin();
}

void VideoPlayer::Begin() {
    m_PlayWhenPrepared = false;
    // ReachEnd leaves the clock at the length, and this is how a new Play knows to start over. A
    // seek to the end before the first start is kept, as m_HasStarted is still false.
    if (m_HasStarted && m_FrameIndex >= 0 && Length() > 0 && m_Clock >= Length()) SetTime(0.0);  // played to its end
    m_State = State::Playing;
    m_HasStarted = true;
    StartSound(m_Clock);
    ShowDueFrame();
    Started.Raise(Ref<VideoPlayer>(this));
}

// The source that is, or would be, heard. It is null when nothing is routed, or in the direct mode
// before StartSound has made one.
Ref<AudioSource> VideoPlayer::SoundSource() {
    if (m_AudioOutputMode == VideoAudioOutputMode::AudioSource) return GetTargetAudioSource(SoundTrack());
    if (m_AudioOutputMode == VideoAudioOutputMode::Direct) return m_DirectSource;
    return nullptr;
}

// Starts the chosen track at a time in the video. Wherever it returns early, m_SoundStarted stays
// false, and Advance then runs the clock on elapsed time alone.
void VideoPlayer::StartSound(double at) {
    m_SoundStarted = false;
    const int track = SoundTrack();
    if (track < 0 || track >= std::ssize(m_TrackClips) || !m_TrackClips[static_cast<size_t>(track)]) return;
    Ref<AudioSource> source;
    if (m_AudioOutputMode == VideoAudioOutputMode::AudioSource) {
        source = GetTargetAudioSource(track);
    } else if (m_AudioOutputMode == VideoAudioOutputMode::Direct) {
        if (!m_DirectSource) m_DirectSource = GetGameObject()->AddComponent<AudioSource>();
        source = m_DirectSource;
        source->SetVolume(GetDirectAudioVolume(track));
    }
    if (!source) return;
    source->SetClip(m_TrackClips[static_cast<size_t>(track)]);
    source->SetLooping(false);  // the player loops it, in step with the picture
    source->SetPitch(m_PlaybackSpeed);
    source->SetTime(static_cast<float>(at));
    source->Play();
    m_SoundStarted = true;
    m_LastSoundTime = at;
}

// The first track routed to a source, or in the direct mode the track whose volume was set last.
int VideoPlayer::SoundTrack() const {
    if (m_AudioOutputMode == VideoAudioOutputMode::Direct) return m_DirectTrack;
    // -1 stands for no sound; StartSound and GetTargetAudioSource both reject it by their range
    // checks.
    if (m_AudioOutputMode != VideoAudioOutputMode::AudioSource) return -1;
    for (int track = 0; track < std::ssize(m_Tracks); ++track) {
        if (m_Tracks[static_cast<size_t>(track)].source) return track;
    }
    return -1;
}

void VideoPlayer::Advance() {
    // The clock stands still until the sought frame is there, so picture and sound set off
    // together. An end also completes the seek, as there may be no frame at or after that time.
    if (m_IsSeeking) {
        std::unique_lock lock(m_Decoding->mutex);
        auto isThere = [&] {
            return !m_Decoding->error.empty() || m_Decoding->hasEnded ||
                   (!m_Decoding->frames.empty() && m_Decoding->frames.front().generation == m_Decoding->generation);
        };
        if (IsClockVirtual()) m_Decoding->changed.wait(lock, isThere);
        if (!isThere()) return;
        // ShowDueFrame locks this mutex itself, and the handlers must not run under it.
        lock.unlock();
        m_IsSeeking = false;
        StartSound(m_Clock);
        ShowDueFrame();
        SeekCompleted.Raise(Ref<VideoPlayer>(this));
        return;
    }

    // Unscaled time, so the game's time scale does not touch the video. At a speed of 1.5, an
    // update of 0.02 seconds moves it by 0.03.
    const double step = static_cast<double>(Time::UnscaledDeltaTime()) * m_PlaybackSpeed;
    const Ref<AudioSource> sound = SoundSource();
    if (m_TimeSource == VideoTimeSource::AudioClock && m_SoundStarted && sound && sound->IsPlaying()) {
        // The sound moves in blocks, so it is followed only once the picture has drifted from it.
        const double heard = sound->Time();
        m_Clock += step;
        // With the clock at 2.00, sound at 2.05 is tolerated; sound at 2.08 moves the clock there
        // and reports a jump of 0.08.
        if (std::abs(heard - m_Clock) > kResyncSeconds) {
            const double jump = heard - m_Clock;
            m_Clock = heard;
            ClockResyncOccurred.Raise(Ref<VideoPlayer>(this), jump);
        }
    } else {
        m_Clock += step;
    }

    if (!ShowDueFrame()) return;
    const double length = Length();
    bool isAtEnd = length > 0 && m_Clock >= length;
    if (!isAtEnd) {
        const std::scoped_lock lock(m_Decoding->mutex);
        // For a video without a stated length, or whose frames run out before it. The last frame
        // still gets its full time: at 30 frames a second, index 299 ends at 10 seconds.
        isAtEnd = m_Decoding->hasEnded && m_Decoding->frames.empty() && m_FrameIndex >= 0 &&
                  m_Clock >= (static_cast<double>(m_FrameIndex) + 1.0) / std::max(1.0, FrameRate());
    }
    if (isAtEnd) ReachEnd();
}

// Shows the latest frame whose time has come. False when the player failed meanwhile.
bool VideoPlayer::ShowDueFrame() {
    // A rate below 1, including a missing one, counts as 1, which keeps the division finite.
    const double frameSeconds = 1.0 / std::max(1.0, FrameRate());
    const double length = Length();
    std::optional<Decoding::Frame> due;
    int passed = 0;
    {
        std::unique_lock lock(m_Decoding->mutex);
        const int generation = m_Decoding->generation;
        auto dropStale = [&] {
            auto& frames = m_Decoding->frames;
            while (!frames.empty() && frames.front().generation != generation) frames.pop_front();
        };
        // Frames of the next lap come after the end of this one.
        const double now = m_Clock + m_Lap * length;
        // In the second round of a video of 10 seconds, a clock of 0.5 makes now 10.5. The frame
        // of lap 1 at 0.5 is due, and so is a leftover of lap 0 at 9.9.
        auto isDue = [&](const Decoding::Frame& frame) {
            return frame.picture.time + frame.lap * length <= now + kTimeEpsilon;
        };
        for (;;) {
            dropStale();
            auto& frames = m_Decoding->frames;
            while (!frames.empty() && isDue(frames.front())) {
                // A later due frame replaces the one before. With frames at 0, 0.033 and 0.067 and
                // the time at 0.07, the third is shown and two count as dropped.
                if (due) ++passed;
                due = std::move(frames.front());
                frames.pop_front();
                // Without skipping, one frame is taken per call, and the clock is held back below
                // to match.
                if (!m_SkipOnDrop && m_TimeSource == VideoTimeSource::GameTime) break;
            }
            // Room in the queue may let the decoder go on.
            m_Decoding->changed.notify_all();
            // Behind means that the queue is empty though more should come, and that the shown
            // frame has had its time or none is shown yet.
            const bool isBehind = frames.empty() && !m_Decoding->hasEnded && m_Decoding->error.empty() &&
                                  (m_ShownAt < 0 || m_ShownAt + frameSeconds <= now + kTimeEpsilon);
            if (!isBehind || !IsClockVirtual()) break;
            // A stale frame can end this wait too; the next round drops it and judges anew.
            m_Decoding->changed.wait(lock, [&] {
                return !m_Decoding->frames.empty() || m_Decoding->hasEnded || !m_Decoding->error.empty();
            });
        }
        if (!m_Decoding->error.empty()) {
            const std::string error = m_Decoding->error;
            // Fail joins the decoding thread, which may need this lock to finish.
            lock.unlock();
            Fail(error);
            return false;
        }
    }
    if (!due) return true;
    m_ShownAt = due->picture.time + due->lap * length;
    if (!m_SkipOnDrop && m_TimeSource == VideoTimeSource::GameTime) {
        // Lets the clock run no further than about the end of the shown frame. With a frame from
        // 1.0 at 30 frames a second and the clock at 1.5, it falls back to about 1.033, so the
        // video slows down and loses no frames.
        m_Clock = std::min(m_Clock, m_ShownAt - m_Lap * length + frameSeconds - kTimeEpsilon);
    }
    const Ref<VideoPlayer> self(this);
    for (int i = 0; i < passed; ++i) FrameDropped.Raise(self);
    Show(due->picture);
    // Handlers may have stopped the player. Advance relies on this answer, as it goes on to use
    // m_Decoding, which Close has then released.
    return m_State == State::Playing || m_State == State::Paused || m_State == State::Prepared;
}

void VideoPlayer::Show(DecodedVideoFrame& frame) {
    const int width = Width();
    const int height = Height();
    Image image(width, height);
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    // A picture whose size differs from the stated one is not copied, since the copy would run
    // past one of the buffers.
    if (frame.rgba.size() == bytes) std::memcpy(image.Pixels().data(), frame.rgba.data(), bytes);
    m_Texture->SetPixels(std::move(image));
    // Set before UpdateOutput, which does nothing while the index is negative.
    m_FrameIndex = frame.index;
    UpdateOutput();
    if (m_SendFrameReadyEvents) FrameReady.Raise(Ref<VideoPlayer>(this), m_FrameIndex);
}

void VideoPlayer::ReachEnd() {
    const double length = Length();
    const Ref<VideoPlayer> self(this);
    if (m_IsLooping && length > 0) {
        // A clock of 10.02 in a video of 10 seconds becomes 0.02 while the lap rises by one, so
        // the time that ShowDueFrame compares with stays 10.02. If the frames ran out early, the
        // difference is negative and the clock starts at 0.
        m_Clock = std::max(0.0, m_Clock - length);
        ++m_Lap;
        StartSound(m_Clock);
        LoopPointReached.Raise(self);
        return;
    }
    m_Clock = length > 0 ? length : m_Clock;
    // The decoder stays open, so another Play needs no preparation.
    m_State = State::Prepared;
    if (const Ref<AudioSource> sound = SoundSource(); sound && m_SoundStarted) sound->Stop();
    m_SoundStarted = false;
    LoopPointReached.Raise(self);
}

// Stops the sound while m_SoundStarted still tells that it runs, then closes the file. The message
// must not point into m_Decoding, which Close releases before it is logged; the callers pass
// copies. Play or Prepare may try again from the failed state.
void VideoPlayer::Fail(const std::string& message) {
    if (const Ref<AudioSource> sound = SoundSource(); sound && m_SoundStarted) sound->Stop();
    Close();
    m_State = State::Failed;
    Log::Warning("The video {} does not play: {}.", FileToOpen(), message);
    ErrorReceived.Raise(Ref<VideoPlayer>(this), message);
}

// Brings the current picture to the chosen target. The setters call it as well as Show, so a new
// target gets the picture even while the video is paused.
void VideoPlayer::UpdateOutput() {
    if (!m_Texture || m_FrameIndex < 0) return;
    switch (m_RenderMode) {
        case VideoRenderMode::CameraFarPlane:
        case VideoRenderMode::CameraNearPlane: UpdateCameraPlane(); break;
        case VideoRenderMode::RenderTexture:
            // The target holds a copy, so this is repeated for each picture.
            if (m_TargetTexture) Graphics::Blit(*m_Texture, m_TargetTexture.Get());
            break;
        case VideoRenderMode::MaterialOverride:
            // Once is enough here: the material keeps the same texture object, whose pixels Show
            // replaces.
            if (m_TargetMaterialRenderer && !m_OverriddenMaterial) {
                m_OverriddenMaterial = m_TargetMaterialRenderer->GetMaterial();
                m_OverriddenMaterial->SetTexture(m_TargetMaterialProperty, m_Texture);
            }
            break;
    }
    if (m_Plane) {
        const bool isOnCamera =
            m_RenderMode == VideoRenderMode::CameraFarPlane || m_RenderMode == VideoRenderMode::CameraNearPlane;
        // The plane is hidden, not destroyed, when another mode is chosen, and is used again if a
        // camera mode returns.
        m_Plane->SetActive(isOnCamera);
    }
}

// A quad in front of the camera, at its near or far plane, fitted to its view as the aspect-ratio mode says.
void VideoPlayer::UpdateCameraPlane() {
    const Ref<Camera> camera = m_TargetCamera ? m_TargetCamera : Camera::Main();
    if (!camera) return;
    if (!m_Plane) {
        m_Plane = GameObject::Create("VideoPlane", camera->GetTransform());
        int layer = 0;
        while (layer < Layers::kCount && !camera->CullingMask().Contains(layer)) ++layer;
        // The lowest layer that the camera draws, or the plane would be culled by the very camera
        // it is meant for.
        m_Plane->SetLayer(layer < Layers::kCount ? layer : 0);
        const Ref<MeshRenderer> renderer = m_Plane->AddComponent<MeshRenderer>();
        m_PlaneMaterial = Create<Material>(Shader::Find("Engine/Sprite"));
        renderer->SetSharedMaterial(m_PlaneMaterial);
    }
    m_PlaneMaterial->SetMainTexture(m_Texture);
    const bool isNear = m_RenderMode == VideoRenderMode::CameraNearPlane;
    const Ref<MeshRenderer> renderer = m_Plane->GetComponent<MeshRenderer>();
    // Sorted after other content at the near plane and before it at the far one.
    renderer->SetSortingOrder(isNear ? kPlaneOrder : -kPlaneOrder);
    renderer->SetColor({1, 1, 1, m_TargetCameraAlpha});
    // The orthographic size is half the view's height: 5 at an aspect of 16 to 9 gives a view of
    // about 17.78 by 10.
    const float viewHeight = camera->OrthographicSize() * 2;
    const Vector2 view{viewHeight * camera->Aspect(), viewHeight};
    const Vector2 size = Scaled(m_AspectRatio, {static_cast<float>(Width()), static_cast<float>(Height())}, view);
    renderer->GetMesh().SetQuad({-size.x / 2, -size.y / 2, size.x, size.y});
    // Local to the camera, which is the plane's parent: a near plane at 0.3 puts the quad at 0.31.
    const float depth = isNear ? camera->NearClipPlane() + kPlaneInset : camera->FarClipPlane() - kPlaneInset;
    m_Plane->GetTransform()->SetLocalPosition({0, 0, depth});
}

}  // namespace Engine
