#pragma once

#include <string>

#include "engine/base/Math.h"
#include "media/movie/NativeMoviePlayer.h"

/// The bridge to the device's movie player plugin. Each setting is kept and sent to the plugin as it is written; the
/// plugin reports to the named scene object with OnMovieCompleted, OnMovieSkipped and OnActionFired.
class NativeMoviePlayerWorker_Android {
public:
    static constexpr std::string_view PLUGIN_CLASS = "com.NativeMoviePlayer.MoviePlayerController";

    /// The plugin's switches, by their number.
    enum class MoviePlayerVariables {
        SkipEnabled = 0,
        SkipToggleEnabled = 1,
        SkipVisible = 2,
        SkipOnException = 3,
        UseFullscreenTransparentSkipButton = 4,
        ActionEnabled = 5,
        ActionToggleEnabled = 6,
        ActionVisible = 7,
        NativeControlsEnabled = 8,
        NativeControlsToggleEnabled = 9,
        NativeControlsVisible = 10,
        LoadFromDocuments = 11,
        UseSeparateAudioFile = 12,
        UseSkipButton = 13,
    };

    static bool CanSkip();
    static void SetCanSkip(bool value);
    static bool IsSkipButtonAlwaysVisible();
    static void SetIsSkipButtonAlwaysVisible(bool value);
    static bool ShowSkipButtonAtStart();
    static void SetShowSkipButtonAtStart(bool value);
    static bool UseFullScreenTransparentSkipButton();
    static void SetUseFullScreenTransparentSkipButton(bool value);
    static bool UseActionButton();
    static void SetUseActionButton(bool value);
    static bool ShowActionButtonAtStart();
    static void SetShowActionButtonAtStart(bool value);
    static bool IsActionButtonAlwaysVisible();
    static void SetIsActionButtonAlwaysVisible(bool value);
    static bool UseNativeControls();
    static void SetUseNativeControls(bool value);
    static bool ShowNativeControlsAtStart();
    static void SetShowNativeControlsAtStart(bool value);
    static bool AreNativeControlsAlwaysVisible();
    static void SetAreNativeControlsAlwaysVisible(bool value);
    static bool LoadFromDocumentsDirectory();
    static void SetLoadFromDocumentsDirectory(bool value);
    static bool UseSeparateAudioFile();
    static void SetUseSeparateAudioFile(bool value);
    static bool UseSkipButton();
    static void SetUseSkipButton(bool value);
    static bool ShowWatermark();
    /// Not on this platform: it only logs.
    static void SetShowWatermark(bool show);
    static float SkipDelay();
    /// Sent in whole milliseconds.
    static void SetSkipDelay(float seconds);
    static float Volume();
    static void SetVolume(float volume);
    static NativeMoviePlayer::eScaleType ScaleType();
    /// Sent with the next Play.
    static void SetScaleType(NativeMoviePlayer::eScaleType scaleType);

    /// The audio path may be empty.
    static void Play(const std::string& videoPath, const std::string& audioPath, const std::string& objectName);
    static void PlayURL(const std::string& url, const std::string& objectName);
    static bool AssetExists(const std::string& path);

    /// These do nothing on this platform.
    static void Close() {}
    static void Pause() {}
    static void Resume() {}
    static void Resize() {}
    static float Alpha() { return 0.0f; }
    static void SetAlpha(float) {}
    static float Duration() { return 0.0f; }
    static float PlaybackTime() { return 0.0f; }
    static Engine::Vector2 Resolution() { return {}; }

private:
    /// What was last written, kept for the next movie; the plugin holds its own copy of what was sent.
    struct StoredSettings {
        bool m_UseActionButton = false;
        bool m_ShowActionButtonAtStart = false;
        bool m_IsActionButtonAlwaysVisible = false;
        bool m_UseNativeControls = false;
        bool m_ShowNativeControlsAtStart = false;
        bool m_CanSkip = true;
        bool m_UseSkipButton = true;
        bool m_ShowSkipButtonAtStart = false;
        bool m_IsSkipButtonAlwaysVisible = false;
        bool m_UseFullScreenTransparentSkipButton = false;
        bool m_ShowWatermark = false;
        bool m_LoadFromDocumentsDirectory = false;
        bool m_UseSeparateAudioFile = true;
        bool m_AreNativeControlsAlwaysVisible = false;
        float m_SkipDelay = 0.0f;
        float m_Volume = 1.0f;
        NativeMoviePlayer::eScaleType m_ScaleType = NativeMoviePlayer::eScaleType::NONE;
    };
    static StoredSettings& Stored();
};
