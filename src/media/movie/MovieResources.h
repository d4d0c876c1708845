#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/EnumNames.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneManager.h"

/// The movies that the native movie player shows: their files, how they fit the screen, their buttons and their skip
/// rule. Not to be confused with the engine player's resources in TavixStudios::Videos::VideoResources.
namespace TavixStudios::VideoResources {

/// A movie and its settings. A subclass says where its files lie.
class VideoResource : public Engine::Asset {
public:
    enum class eScaleType { NONE = 0, FIT_BEST = 1, FIT_HEIGHT = 2, FIT_WIDTH = 3, FULLSCREEN = 4 };
    friend ENGINE_ENUM(eScaleType, NONE, FIT_BEST, FIT_HEIGHT, FIT_WIDTH, FULLSCREEN);

    /// A reference screen, by its width over height, and the scale type that suits it.
    struct AspectRatioScaleType {
        static void Describe(Engine::Fields<AspectRatioScaleType>& fields);

        Engine::Vector2 ScreenSize{16, 9};
        eScaleType ScaleType = eScaleType::FIT_BEST;
    };

    static constexpr std::string_view VIEW_COUNT_SUFFIX = "_ViewCount";

    static void Describe(Engine::Fields<VideoResource>& fields);

    virtual std::vector<AspectRatioScaleType>& AspectRatioScales() { return m_AspectRatioScales; }
    virtual bool IsUsingAdjustableScaling() const { return m_IsUsingAdjustableScaling; }
    virtual void SetIsUsingAdjustableScaling(bool value) { m_IsUsingAdjustableScaling = value; }
    virtual eScaleType ScaleType() const { return m_ScaleType; }
    virtual void SetScaleType(eScaleType value) { m_ScaleType = value; }
    virtual Engine::LoadSceneMode LoadingMode() const { return m_LoadingMode; }
    virtual void SetLoadingMode(Engine::LoadSceneMode value) { m_LoadingMode = value; }
    virtual bool AreNativeControlsAlwaysVisible() const { return m_AreNativeControlsAlwaysVisible; }
    virtual void SetAreNativeControlsAlwaysVisible(bool value) { m_AreNativeControlsAlwaysVisible = value; }
    virtual bool IsActionButtonAlwaysVisible() const { return m_IsActionButtonAlwaysVisible; }
    virtual void SetIsActionButtonAlwaysVisible(bool value) { m_IsActionButtonAlwaysVisible = value; }
    virtual bool IsSkipButtonAlwaysVisible() const { return m_IsSkipButtonAlwaysVisible; }
    virtual void SetIsSkipButtonAlwaysVisible(bool value) { m_IsSkipButtonAlwaysVisible = value; }
    virtual bool ShowActionButtonAtStart() const { return m_ShowActionButtonAtStart; }
    virtual void SetShowActionButtonAtStart(bool value) { m_ShowActionButtonAtStart = value; }
    virtual bool ShowNativeControlsAtStart() const { return m_ShowNativeControlsAtStart; }
    virtual void SetShowNativeControlsAtStart(bool value) { m_ShowNativeControlsAtStart = value; }
    virtual bool ShowSkipButtonAtStart() const { return m_ShowSkipButtonAtStart; }
    virtual void SetShowSkipButtonAtStart(bool value) { m_ShowSkipButtonAtStart = value; }
    virtual bool UseActionButton() const { return m_UseActionButton; }
    virtual void SetUseActionButton(bool value) { m_UseActionButton = value; }
    virtual bool UseFullScreenTransparentSkipButton() const { return m_UseFullScreenTransparentSkipButton; }
    virtual void SetUseFullScreenTransparentSkipButton(bool value) { m_UseFullScreenTransparentSkipButton = value; }
    virtual bool UseNativeControls() const { return m_UseNativeControls; }
    virtual void SetUseNativeControls(bool value) { m_UseNativeControls = value; }
    virtual bool UseSeparateAudioFile() const { return !m_AudioFileName.empty(); }
    /// Once it has been seen to its end often enough.
    virtual bool CanSkip() const { return ViewCount() >= m_ViewsBeforeSkipEnabled; }
    virtual bool UseSkipButton() const { return m_UseSkipButton; }
    virtual void SetUseSkipButton(bool value) { m_UseSkipButton = value; }
    virtual float FadeInDuration() const { return m_FadeInDuration; }
    virtual void SetFadeInDuration(float value) { m_FadeInDuration = value; }
    virtual float FadeOutDuration() const { return m_FadeOutDuration; }
    virtual void SetFadeOutDuration(float value) { m_FadeOutDuration = value; }
    virtual int ViewsBeforeSkipEnabled() const { return m_ViewsBeforeSkipEnabled; }
    virtual void SetViewsBeforeSkipEnabled(int value) { m_ViewsBeforeSkipEnabled = value; }
    /// The separate sound's name, or else the movie's.
    virtual std::string AudioFileName() const { return m_AudioFileName.empty() ? m_VideoFileName : m_AudioFileName; }
    virtual void SetAudioFileName(std::string value) { m_AudioFileName = std::move(value); }
    virtual const std::string& VideoFileName() const { return m_VideoFileName; }
    virtual void SetVideoFileName(std::string value) { m_VideoFileName = std::move(value); }
    virtual const std::string& OnSkipOrCompleteAction() const { return m_OnSkipOrCompleteAction; }
    virtual void SetOnSkipOrCompleteAction(std::string value) { m_OnSkipOrCompleteAction = std::move(value); }
    /// Complete viewings, kept in the preferences under "{file name}_ViewCount" and written at once.
    virtual int ViewCount() const;
    virtual void SetViewCount(int value);
    virtual float SkipDelay() const { return m_SkipDelay; }

    bool GLClearOnLoad() const { return m_GLClearOnLoad; }
    Engine::Color ClearOnLoadColor() const { return m_ClearOnLoadColor; }
    bool GLClearOnClose() const { return m_GLClearOnClose; }
    Engine::Color ClearOnCloseColor() const { return m_ClearOnCloseColor; }
    float Volume() const { return m_Volume; }
    /// Kept within 0..1.
    void SetVolume(float value);

    std::string ViewCountKey() const { return m_VideoFileName + std::string(VIEW_COUNT_SUFFIX); }

private:
    std::string m_VideoFileName = "Intro";
    bool m_IsUsingAdjustableScaling = false;
    eScaleType m_ScaleType = eScaleType::FIT_BEST;
    std::vector<AspectRatioScaleType> m_AspectRatioScales;
    Engine::LoadSceneMode m_LoadingMode = Engine::LoadSceneMode::Additive;
    bool m_GLClearOnLoad = true;
    Engine::Color m_ClearOnLoadColor = Engine::Color::White;
    bool m_GLClearOnClose = true;
    Engine::Color m_ClearOnCloseColor = Engine::Color::Clear;
    std::string m_AudioFileName;
    float m_Volume = 1.0f;
    std::string m_OnSkipOrCompleteAction = "CLOSE";
    bool m_AreNativeControlsAlwaysVisible = true;
    bool m_ShowNativeControlsAtStart = true;
    bool m_UseNativeControls = false;
    bool m_IsActionButtonAlwaysVisible = false;
    bool m_ShowActionButtonAtStart = false;
    bool m_UseActionButton = false;
    bool m_IsSkipButtonAlwaysVisible = true;
    bool m_ShowSkipButtonAtStart = true;
    bool m_UseFullScreenTransparentSkipButton = false;
    bool m_UseSkipButton = true;
    int m_ViewsBeforeSkipEnabled = 1;
    float m_SkipDelay = 0.0f;
    float m_FadeInDuration = 0.0f;
    float m_FadeOutDuration = 0.0f;
};

/// A movie in a file on the device.
class LocalVideoResource : public VideoResource {
public:
    static constexpr std::string_view MUTED_AUDIO_FILENAME = "Muted";

    std::optional<std::string> AudioFilePath() const { return GetAudioPath(); }
    std::optional<std::string> VideoFilePath() const { return GetVideoPath(); }

    /// The sound played instead while music is muted. None when there is no such file.
    virtual std::optional<std::string> GetMutedAudioPath() const = 0;

protected:
    virtual std::optional<std::string> GetAudioPath() const = 0;
    virtual std::optional<std::string> GetVideoPath() const = 0;
};

/// Files in the application's data folder: "{name}.mov", with "{name}.mp3" beside it.
class AppDataVideoResource final : public LocalVideoResource {
public:
    std::optional<std::string> GetMutedAudioPath() const override;

protected:
    std::optional<std::string> GetAudioPath() const override;
    std::optional<std::string> GetVideoPath() const override;
};

/// Files in the movie player's folder of the packaged assets: "{name}.mp4", and a sound per locale where there is
/// one ("{name}_{locale}.wav"), else "{name}.wav" or ".mp3".
class StreamingAssetsVideoResource final : public LocalVideoResource {
public:
    static constexpr std::array<std::string_view, 2> SUPPORTED_AUDIO_FILE_EXTENSIONS{"mp3", "wav"};

    std::optional<std::string> GetMutedAudioPath() const override;

    static std::optional<std::string> GetAudioFilePath(const std::string& fileName);
    static std::string GetVideoFilePath(const std::string& fileName);
    /// A later extension that is found wins over an earlier one.
    static std::optional<std::string> GetLocalizedFilePath(const std::string& rootPath, const std::string& fileName,
                                                           const std::vector<std::string>& supportedFileTypes);
    /// The current locale's fallback chain, the locale itself first. Empty without a localization service.
    static std::vector<std::string> GetFallbackLocaleIdentifiers();

protected:
    std::optional<std::string> GetAudioPath() const override;
    std::optional<std::string> GetVideoPath() const override;
};

/// A movie behind an address. Nothing plays one.
class HTTPVideoResource : public VideoResource {
public:
    std::string URL() const { return GetURL(); }

protected:
    virtual std::string GetURL() const = 0;
};

}  // namespace TavixStudios::VideoResources
