#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/pausing/StoppableCoroutine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "media/audio/LoopingSFX.h"
#include "platform/native/AdRewardInfo.h"

/// Everything the game plays goes through here: music, pooled and looping effects, interface and voice effects.
/// A path is looked up in the channel's folder and then as it stands. A missing clip plays nothing and is logged
/// once, by name.
/// Times are seconds, scaled unless said otherwise. The bodies are in one file for each channel.
class AudioManager final : public Engine::Component {
public:
    /// A looping effect by tag (LoopingSFX.h).
    using LoopingSFX = ::LoopingSFX;
    using ClipRef = Engine::Ref<Engine::AudioClip>;
    using ClipList = std::vector<ClipRef>;
    using SourceRef = Engine::Ref<Engine::AudioSource>;

    static constexpr std::string_view DEFAULT_SFX_PATH = "Audio/SFX/";
    static constexpr std::string_view DEFAULT_VO_PATH = "Audio/VO/";
    static constexpr std::string_view DEFAULT_MUSIC_PATH = "Audio/Music/";
    static constexpr float DEFAULT_CLAMP_INTERVAL = 0.1f;
    /// The index of an ordered series before its first clip.
    static constexpr int INITIAL_SEQUENCE_INDEX = -1;
    /// The pan of a sound at the edge of the view.
    static constexpr float MIN_PAN_RATIO = 0.6f;

    /// One series of effects, kept by key (SequentialClipData.h).
    struct SequentialClipData;

    /// Made on first use. Empty for good once it is destroyed or the application quits, so clean-up code asks
    /// IsInstanceNull first.
    static Engine::Ref<AudioManager> Instance();
    static bool IsInstanceNull();
    /// Called with each manager as it wakes, so that the layers above subscribe it to what they raise (the end of an
    /// advertisement). Added at program start, before any manager wakes, and kept for the program's life.
    static void AddWakeHook(void (*hook)(AudioManager& manager));
    /// Takes the player's switches as the flags only: no source changes and no event is raised. The settings apply
    /// the switches at load through MuteMusic, MuteSFX and EnableVO instead.
    void Initialize();

    // ---- The whole ----

    void PauseAll();
    void ResumeAll();
    void StopAllAudio();
    /// Pauses everything, and ignores the focus, until the advertisement's result arrives.
    void OnAdStarted();
    void OnAdFinished();
    /// The same as OnAdFinished: the reward is the screen's business.
    void OnRewardAdFinished(Tavix::Advertisements::AdRewardInfo::eRewardResult result,
                            const Tavix::Advertisements::AdRewardInfo& rewardInfo);
    bool ShouldHandleFocusChange() const { return m_ShouldHandleFocusChange; }
    void SetShouldHandleFocusChange(bool shouldHandle) { m_ShouldHandleFocusChange = shouldHandle; }

    bool IsMusicMuted() const { return m_IsMusicMuted; }
    void MuteMusic(bool mute);
    bool IsSFXMuted() const { return m_IsSFXMuted; }
    void MuteSFX(bool mute);
    /// The handlers get the new mute state. Adding one twice registers it once.
    void AddOnMusicStatusChanged(const Engine::Action<bool>& handler);
    void RemoveOnMusicStatusChanged(const Engine::Action<bool>& handler) { m_OnMusicStatusChanged.Remove(handler); }
    void AddOnSFXStatusChanged(const Engine::Action<bool>& handler);
    void RemoveOnSFXStatusChanged(const Engine::Action<bool>& handler) { m_OnSFXStatusChanged.Remove(handler); }

    /// The volumes that later plays use. The two setters ignore a value outside 0..1. The music's is also the video's;
    /// no source changes until it next plays or ResetVolume (SetMusicVolume sets the playing source's at once).
    float MusicVolume() const { return m_MusicVolume; }
    void MusicVolume(float volume);
    float SFXVolume() const { return m_SFXVolume; }
    void SetSFXVolume(float volume);
    /// Gives every source that is not muted its channel's volume.
    void ResetVolume();

    /// How long every fade lasts. The setter ignores 0 and below.
    float FadeTime() const { return m_FadeTime; }
    void SetFadeTime(float seconds);
    void ResetFadeTime() { m_FadeTime = m_defaultFadeTime; }

    // ---- Music ----

    /// Playing the clip that already plays changes nothing.
    void PlayMusic(ClipRef clip, bool crossFade, float volume, bool playOneShot = false, int timeSamples = 0);
    void PlayMusic(ClipRef clip, bool crossFade = true) { PlayMusic(clip, crossFade, m_MusicVolume); }
    void PlayMusic(ClipRef clip, float volume) { PlayMusic(clip, true, volume); }
    void PlayMusic(std::string_view path, bool crossFade, float volume);
    void PlayMusic(std::string_view path, bool crossFade = true) { PlayMusic(path, crossFade, m_MusicVolume); }
    void PlayMusic(std::string_view path, float volume) { PlayMusic(path, true, volume); }
    void PlayMusicAtTime(std::string_view path, float time);
    /// The clip goes on from the time that the present music has reached.
    void PlayMusicInSync(ClipRef clip, bool crossFade);
    /// Resumes.
    void PlayMusic();
    void PauseMusic();
    void StopMusic(bool fadeOut = true);
    void SetMusicAsLooping(bool loop);
    /// These two act on the music that is playing, and do nothing while music is muted.
    void SetMusicVolume(float volume);
    void FadeMusicVolume(float initialVolume, float fadeVolume);

    /// While this is set, new music is loaded but not started.
    bool MusicPaused() const { return m_IsMusicPaused; }
    void SetMusicPaused(bool isPaused) { m_IsMusicPaused = isPaused; }
    bool IsPlayingMusic() const;
    ClipRef PlayingMusicClip() const;
    std::string PlayingMusicClipName() const;

    /// Lowers the music, and has it back at its volume when the clip or the interval ends.
    void PlaySFXWithMusicDucking(ClipRef clip, float duckedVolume, float volumeChangePerSecond);
    void DuckMusic(float duckedVolume, float duckingInterval, float volumeChangePerSecond);
    void CancelDucking();

    /// Volumes and percentages given as text are shares of 1. One that is no number plays nothing.
    void PlayBackgroundMusic(std::string_view musicName);
    void PlayBackgroundMusic(std::string_view musicName, std::string_view volumeAdjustmentPercentage);
    void PlayBackgroundMusic(std::string_view musicName, float volume, float volumeAdjustmentPercentage);
    void ResetBackgroundMusic(std::string_view musicName);
    void PlayTwoBackgroundMusic(std::string_view musicPlayOnce, std::string_view musicPlayLoop);
    void PlayTwoBackgroundMusic(std::string_view musicPlayOnce, std::string_view musicPlayLoop,
                                std::string_view volumeOnce, std::string_view volumeLoop);
    void PlayTwoBackgroundMusicPercentAdjust(std::string_view musicPlayOnce, std::string_view musicPlayLoop,
                                             std::string_view percentOnce, std::string_view percentLoop);
    void PlayBackgroundMusicOnce(std::string_view musicPlayOnce);

    // ---- Interface music: a looping track beside the music ----

    void PlayUIMusic(ClipRef clip, bool fadeIn = true);
    void PlayUIMusic(std::string_view path, bool fadeIn = true);
    /// Resumes.
    void PlayUIMusic();
    void PauseUIMusic();
    void StopUIMusic(bool fadeOut = true);
    void SetUIMusicVolume(float volume);

    // ---- One-shot effects: ten at most, after which a new one cuts off the next in turn ----

    /// Only one play can wait on scaled time, and one on real time: a newer one replaces it.
    void PlaySFX(ClipRef clip, float delay, float volume);
    void PlaySFX(ClipRef clip, float delay = 0.0f) { PlaySFX(clip, delay, m_SFXVolume); }
    void PlaySFX(std::string_view path, bool localized = false, float delay = 0.0f, float volume = 1.0f);
    void PlaySFXatVolume(ClipRef clip, float volume) { PlaySFX(clip, 0.0f, volume); }
    void PlayDelayedSFX(ClipRef clip, float unscaledDelay, float volume);
    void PlayDelayedSFX(std::string_view path, float unscaledDelay, float volume);
    void CancelDelayedSFX();
    void PlayRandomSFX(const ClipList& clips);
    void PlayRandomSFX(const std::vector<std::string>& paths, bool localized, float delay);
    /// These two play nothing when such a clip began within the interval.
    void PlaySFXClamped(ClipRef clip, float intervalTime = DEFAULT_CLAMP_INTERVAL);
    void PlayRandomSFXClamped(const ClipList& clips, float intervalTime = DEFAULT_CLAMP_INTERVAL);
    /// Begins that share of the way into the clip.
    void PlaySFXFromRatio(ClipRef clip, float volume, float ratio);

    void StopSFX();
    void StopSFX(ClipRef clip);
    bool IsSFXPlaying(ClipRef clip) const;
    SourceRef GetCurrentSFXAudioSource() const;
    SourceRef GetAudioSourceForClip(ClipRef clip) const;

    /// New effects are dropped until the pool is resumed.
    void PauseSFX();
    void ResumeSFX();
    void PlaySFX() { ResumeSFX(); }
    /// The pool, the interface effects and the voice effects.
    void PauseAllSFX(bool isPaused);

    // ---- Panned effects, placed by a world x. Pausing, stopping and muting leave those that have begun. ----

    /// Empty when effects are muted or the clip began within the interval.
    SourceRef PlayPaningSFX(ClipRef clip, float xPosition, float clampIntervalTime = DEFAULT_CLAMP_INTERVAL);
    void ChangePaning(SourceRef source, float xPosition);
    void StopPanningSFX(ClipRef clip);

    // ---- Series of effects ----

    /// An ordered series: each play takes the next clip, and a quiet spell starts it over.
    void RegisterSequentialSFX(const std::string& key, ClipList clips, bool repeatSequence, float timeToResetSequence);
    void ClearSequentialSFX(const std::string& key);
    void PlaySequentialAudio(const std::string& key, bool paning, float xPanPosition);
    /// A queued series: its clips play `interval` apart, and at most `queueCount` wait (-1 for no limit).
    void PlaySequentialAudio(const ClipList& clips, float interval, const std::string& key, float xPanPosition,
                             int queueCount);

    // ---- Looping effects, by tag ----

    /// The begin and end clips are optional, and used only without a fade-in. A tag that is in use is restarted with
    /// the clips that it has, and a warning is logged.
    void PlayLoopingSFX(const std::string& tag, ClipRef beginClip, ClipRef loopClip, ClipRef endClip, float volume,
                        bool fadeIn);
    void PlayLoopingSFX(const std::string& tag, ClipRef loopClip, float volume, bool fadeIn);
    void PlayLoopingSFX(const std::string& tag, std::string_view path, float volume, bool fadeIn = true);
    void PlayLoopingSFX(const std::string& tag, std::string_view beginPath, std::string_view loopPath,
                        std::string_view endPath, float volume, bool fadeIn);
    /// Fades out, or else plays the end clip. The tag is free again after that.
    void StopLoopingSFX(const std::string& tag, bool fadeOut);
    /// These three end at once.
    void RemoveLoopingSFX(const std::string& tag);
    void RemoveAllLoopingSFX();
    void StopAllLoopingSFX() { RemoveAllLoopingSFX(); }

    void PauseLoopingSFX(const std::string& tag);
    void ResumeLoopingSFX(const std::string& tag);
    void PauseAllLoopingSFX();
    void ResumeAllLoopingSFX();
    void PlayAllLoopingSFX() { ResumeAllLoopingSFX(); }

    /// The tag is in use, audibly or not.
    bool IsLoopingSFXPlaying(const std::string& tag) const { return m_LoopingSFXs.contains(tag); }
    /// In use, and neither fading nor being stopped.
    bool IsLoopingSFXActivelyPlaying(const std::string& tag) const;
    SourceRef GetLoopingSFXSource(const std::string& tag) const;

    // ---- Interface effects, which the game's pause leaves alone ----

    void PlayUISFX(ClipRef clip, bool playOneShot = true);
    void PlayUISFX(std::string_view path) { PlayUISFX(FindSFX(path)); }
    bool IsUISFXPlaying() const { return m_UISFXAudioSource->IsPlaying(); }
    void StopUISFX();
    void PauseUISFX();
    void ResumeUISFX();

    // ---- Voice effects: one at a time ----

    void PlayVOSFX(ClipRef clip, float percentVolumeAdjustment = 1.0f);
    void PlayVOSFX(std::string_view path) {
        if (!m_IsPausedVOSFX && m_IsVOEnabled) PlayVOSFX(FindVO(path, m_UseLocalizedVO));
    }
    bool IsVOSFXPlaying() const { return m_VOSFXAudioSource->IsPlaying(); }
    /// A voice never fades, whatever is asked.
    void StopVOSFX(bool fadeOut = false);
    bool IsVOSFXPaused() const { return m_IsPausedVOSFX; }
    void PauseVOSFX();
    void ResumeVOSFX();
    bool IsVOEnabled() const { return m_IsVOEnabled; }
    void EnableVO(bool enable);
    float VOSFXVolume() const { return m_VOSFXVolume; }
    void SetVOSFXVolume(float volume);
    bool UseLocalizedVO() const { return m_UseLocalizedVO; }
    void SetUseLocalizedVO(bool useLocalized) { m_UseLocalizedVO = useLocalized; }

    /// Called by StopVOSFX, not when a line ends by itself.
    Engine::Action<> voSFXCompleteDelegate;

    // ---- Sources lent to the voice-over scheduler and the video player ----

    SourceRef NarratorAudioSource() const { return m_NarratorAudioSource; }
    SourceRef VideoAudioSource() const { return m_VideoAudioSource; }
    void PlayVideoSource(ClipRef clip, bool looping);
    void StopVideoSource();
    void PauseVideoSource();
    void ResumeVideoSource();

    // ---- Finding clips ----

    static ClipRef FindSFX(std::string_view path) { return FindClip(DEFAULT_SFX_PATH, path); }
    static ClipRef LoadSFXClip(std::string_view path, bool isLocalized);
    static ClipRef FindVO(std::string_view path, bool isLocalized);
    /// The current locale and those that it falls back on. None while there is no localization service.
    static std::vector<std::string> GetFallbackLocaleIdentifiers();

    /// The first resource found with one of those identifiers in place of "{0}".
    template <class T>
    static Engine::Ref<T> LoadLocalizedResource(std::string_view pathFormat) {
        for (const std::string& path : LocalizedPaths(pathFormat)) {
            if (const Engine::Ref<T> resource = Engine::Resources::Load<T>(path)) return resource;
        }
        return nullptr;
    }

private:
    struct AudioFadeParams {
        std::optional<std::string> Tag;  // of a looping effect; none for music
        SourceRef Source;
        float InitialVolume = 0.0f;
        float EndVolume = 0.0f;
    };

    /// Holds at most one running fade.
    struct FadeSlot {
        void CancelFor(SourceRef source);

        Engine::RoutineHandle routine;
        SourceRef source;
    };

    struct DuckMusicParams {
        float InitialVolume = 0.0f;
        float TransitionTime = 0.0f;
        float DuckedTime = 0.0f;
        float DuckedVolume = 0.0f;
        float VolumeChangePerSecond = 0.0f;
    };

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    static ClipRef FindClip(std::string_view folder, std::string_view path, bool isLocalized = false);
    static std::vector<std::string> LocalizedPaths(std::string_view pathFormat);
    SourceRef AddSource(float volume) const;
    void SetupMusicAudioSources();

    SourceRef PlayingMusicAudioSource() const;
    float CurrentMusicVolume() const;
    void SwitchMusic(ClipRef clip, float volume, bool playOneShot, int timeSamples);
    void FadeInMusic(FadeSlot& slot, const AudioFadeParams& params);
    void FadeOutMusic(FadeSlot& slot, SourceRef source, float initialVolume);
    Engine::Routine Fade(AudioFadeParams params);
    /// Ends by stopping the source and, for a looping effect, removing it.
    Engine::Routine FadeOut(AudioFadeParams params);
    Engine::Routine Duck(DuckMusicParams params);
    void StartTwoBackgroundMusic(std::string_view once, std::string_view loop, std::optional<float> onceVolume,
                                 std::optional<float> loopVolume);
    Engine::Routine PlayOnceThenLoop(ClipRef once, std::string loop, float onceVolume, float loopVolume);

    SourceRef NextSFXAudioSource();
    void PlaySFXOnAudioSource(ClipRef clip, float volume);
    Engine::Routine PlaySFXWithDelay(ClipRef clip, float delay, float volume);
    Engine::Routine PlaySFXWithUnscaledDelay(ClipRef clip, float delay, float volume);
    SourceRef GetAvailablePaningSource();
    static float GetPanFromPosition(float xPosition);
    void PlayQueuedSequentialAudio(const std::string& key);

    void StartLoopingSFX(const LoopingSFX& effect, float volume, bool fadeIn);
    void StartLoopingSFXRoutine(const std::string& tag, Engine::Routine routine);
    void StopLoopingSFXRoutine(const std::string& tag);
    Engine::Routine RemoveLoopingSFXObject(LoopingSFX effect);

    SourceRef m_MusicAudioSource1;
    SourceRef m_MusicAudioSource2;
    SourceRef m_UIMusicAudioSource;
    SourceRef m_UISFXAudioSource;
    SourceRef m_VOSFXAudioSource;
    SourceRef m_NarratorAudioSource;
    SourceRef m_VideoAudioSource;
    std::vector<SourceRef> m_SFXAudioSourceList;
    std::vector<SourceRef> m_PanningAudioSources;
    int m_MaxSFXAudioSource = 10;  // the pool grows on demand up to this many sources
    int m_CurrentSFXAudioSource = -1;

    float m_MusicVolume = 1.0f;
    float m_UIMusicVolume = 1.0f;
    float m_VideoAudioVolume = 1.0f;  // follows the music's default volume
    float m_BackgroundMusicVolume = 1.0f;
    std::optional<float> m_CustomMusicVolume;  // when the music was started at another than m_MusicVolume
    float m_SFXVolume = 1.0f;
    float m_CurrentUISFXVolume = 1.0f;
    float m_VOSFXVolume = 1.0f;

    float m_defaultFadeTime = 1.0f;
    float m_FadeTime = 1.0f;
    FadeSlot m_MusicFadeIn;
    FadeSlot m_MusicFadeOut;
    FadeSlot m_UIMusicFadeIn;
    FadeSlot m_UIMusicFadeOut;
    DuckMusicParams sDuckingParams;
    Engine::RoutineHandle m_DuckRoutine;
    Engine::RoutineHandle m_BackgroundMusicRoutine;
    Engine::RoutineHandle m_DelayedSFXRoutine;
    Engine::RoutineHandle m_UnscaledDelayedSFXRoutine;

    std::map<std::string, LoopingSFX> m_LoopingSFXs;
    std::map<std::string, StoppableCoroutine> m_LoopingSFXCoroutines;
    std::set<std::string> m_FadingSFXs;
    std::map<std::string, std::shared_ptr<SequentialClipData>> m_SequentialClips;

    bool m_IsMusicMuted = false;
    bool m_IsSFXMuted = false;
    bool m_IsVOEnabled = true;
    bool m_UseLocalizedVO = false;
    bool m_IsMusicPaused = false;
    bool m_IsPausedSFX = false;
    bool m_IsPausedLoopingSFX = false;
    bool m_IsPausedUISFX = false;
    bool m_IsPausedVOSFX = false;
    bool m_ShouldHandleFocusChange = true;
    bool m_IsHandlingApplicationPause = false;

    Engine::Event<bool> m_OnMusicStatusChanged;
    Engine::Event<bool> m_OnSFXStatusChanged;

    /// The one instance; destroyed is for good, so that nothing makes another while the game closes.
    struct Statics {
        Engine::Ref<AudioManager> m_Instance;
        bool m_IsDestroyed = false;
    };
    static Statics& Stored();
};
