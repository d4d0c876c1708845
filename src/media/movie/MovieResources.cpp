/*
 * Turns a movie's settings into file locations and remembers how often the movie was watched. A
 * resource holds bare names; its subclasses add folder and extension, either in the persistent
 * data folder or among the packaged assets. Movie paths and data folder paths are plain string
 * building, while packaged sounds are searched for by locale and extension, so those can come back
 * empty. The view count goes through Preferences and so outlasts the resource object.
 */
#include "media/movie/MovieResources.h"

#include <filesystem>

#include "engine/assets/Preferences.h"
#include "engine/device/Application.h"
#include "media/movie/NativeMoviePlayer.h"
#include "media/movie/NativeMoviePlayerWorker_Android.h"
#include "platform/localization/service/ILocalizationService.h"

using namespace Engine;

namespace TavixStudios::VideoResources {

ENGINE_CLASS(VideoResource, Asset);
ENGINE_CLASS(LocalVideoResource, VideoResource);
ENGINE_CLASS(AppDataVideoResource, LocalVideoResource);
ENGINE_CLASS(StreamingAssetsVideoResource, LocalVideoResource);
ENGINE_CLASS(HTTPVideoResource, VideoResource);

namespace {

// Names must be relative, since an absolute `file` would replace the folder altogether.
// "NativeMoviePlayer" and "Intro.mp4" give "NativeMoviePlayer/Intro.mp4".
std::string Join(const std::string& folder, const std::string& file) {
    return (std::filesystem::path(folder) / file).string();
}

}  // namespace

void VideoResource::AspectRatioScaleType::Describe(Fields<AspectRatioScaleType>& fields) {
    fields.Optional("ScreenSize", &AspectRatioScaleType::ScreenSize);
    fields.Optional("ScaleType", &AspectRatioScaleType::ScaleType);
}

// Volume is bound through its accessors and the rest straight to members, so the virtual setters
// of the other fields play no part here.
void VideoResource::Describe(Fields<VideoResource>& fields) {
    fields.Optional("m_VideoFileName", &VideoResource::m_VideoFileName);
    fields.Optional("m_IsUsingAdjustableScaling", &VideoResource::m_IsUsingAdjustableScaling);
    fields.Optional("m_ScaleType", &VideoResource::m_ScaleType);
    fields.Optional("m_AspectRatioScales", &VideoResource::m_AspectRatioScales);
    fields.Optional("m_LoadingMode", &VideoResource::m_LoadingMode);
    fields.Optional("m_GLClearOnLoad", &VideoResource::m_GLClearOnLoad);
    fields.Optional("m_ClearOnLoadColor", &VideoResource::m_ClearOnLoadColor);
    fields.Optional("m_GLClearOnClose", &VideoResource::m_GLClearOnClose);
    fields.Optional("m_ClearOnCloseColor", &VideoResource::m_ClearOnCloseColor);
    fields.Optional("m_AudioFileName", &VideoResource::m_AudioFileName);
    fields.Property("m_Volume", &VideoResource::Volume, &VideoResource::SetVolume);  // kept within 0..1
    fields.Optional("m_OnSkipOrCompleteAction", &VideoResource::m_OnSkipOrCompleteAction);
    fields.Optional("m_AreNativeControlsAlwaysVisible", &VideoResource::m_AreNativeControlsAlwaysVisible);
    fields.Optional("m_ShowNativeControlsAtStart", &VideoResource::m_ShowNativeControlsAtStart);
    fields.Optional("m_UseNativeControls", &VideoResource::m_UseNativeControls);
    fields.Optional("m_IsActionButtonAlwaysVisible", &VideoResource::m_IsActionButtonAlwaysVisible);
    fields.Optional("m_ShowActionButtonAtStart", &VideoResource::m_ShowActionButtonAtStart);
    fields.Optional("m_UseActionButton", &VideoResource::m_UseActionButton);
    fields.Optional("m_IsSkipButtonAlwaysVisible", &VideoResource::m_IsSkipButtonAlwaysVisible);
    fields.Optional("m_ShowSkipButtonAtStart", &VideoResource::m_ShowSkipButtonAtStart);
    fields.Optional("m_UseFullScreenTransparentSkipButton", &VideoResource::m_UseFullScreenTransparentSkipButton);
    fields.Optional("m_UseSkipButton", &VideoResource::m_UseSkipButton);
    fields.Optional("m_ViewsBeforeSkipEnabled", &VideoResource::m_ViewsBeforeSkipEnabled);
    fields.Optional("m_SkipDelay", &VideoResource::m_SkipDelay);
    fields.Optional("m_FadeInDuration", &VideoResource::m_FadeInDuration);
    fields.Optional("m_FadeOutDuration", &VideoResource::m_FadeOutDuration);
}

// A movie never counted reads as 0, so with the default threshold of 1 CanSkip is false until a
// count of 1 is stored. The key follows the file name: resources that share a name share the
// count, and a renamed movie starts again at 0.
int VideoResource::ViewCount() const {
    return Preferences::GetInt(ViewCountKey(), 0);
}

// Stores an absolute count, not an increment; a caller that records a viewing has to read
// ViewCount and add one.
void VideoResource::SetViewCount(int value) {
    Preferences::SetInt(ViewCountKey(), value);
    Preferences::Save();
}

void VideoResource::SetVolume(float value) {
    m_Volume = std::clamp(value, 0.0f, 1.0f);
}

std::optional<std::string> AppDataVideoResource::GetMutedAudioPath() const {
    return Join(Application::PersistentDataPath(), std::string(MUTED_AUDIO_FILENAME) + ".mp3");
}

// Without a separate audio name the movie's own is used, so "Intro" gives "Intro.mp3" next to
// "Intro.mov".
std::optional<std::string> AppDataVideoResource::GetAudioPath() const {
    return Join(Application::PersistentDataPath(), AudioFileName() + ".mp3");
}

// Built without looking at the disk, so a returned path does not prove that the file exists.
std::optional<std::string> AppDataVideoResource::GetVideoPath() const {
    return Join(Application::PersistentDataPath(), VideoFileName() + ".mov");
}

// The muted track takes the same localized search as any other sound, so "Muted_{locale}.mp3" can
// stand in for "Muted.mp3".
std::optional<std::string> StreamingAssetsVideoResource::GetMutedAudioPath() const {
    return GetAudioFilePath(std::string(MUTED_AUDIO_FILENAME));
}

std::optional<std::string> StreamingAssetsVideoResource::GetAudioPath() const {
    return GetAudioFilePath(AudioFileName());
}

std::optional<std::string> StreamingAssetsVideoResource::GetVideoPath() const {
    return GetVideoFilePath(VideoFileName());
}

std::optional<std::string> StreamingAssetsVideoResource::GetAudioFilePath(const std::string& fileName) {
    return GetLocalizedFilePath(std::string(NativeMoviePlayer::MODULE_KEY), fileName,
                                {SUPPORTED_AUDIO_FILE_EXTENSIONS.begin(), SUPPORTED_AUDIO_FILE_EXTENSIONS.end()});
}

// Movies have neither locale variants nor an existence check, which is why this returns a plain
// string and GetVideoPath is never empty.
std::string StreamingAssetsVideoResource::GetVideoFilePath(const std::string& fileName) {
    return Join(std::string(NativeMoviePlayer::MODULE_KEY), fileName + ".mp4");
}

// Within one extension the first identifier that matches wins, so a nearer locale beats a farther
// one. Across extensions the last match wins: given "Intro_de.mp3" and "Intro.wav" for a German
// locale, the mp3 is found first and then replaced by the unlocalized wav.
std::optional<std::string> StreamingAssetsVideoResource::GetLocalizedFilePath(
    const std::string& rootPath, const std::string& fileName, const std::vector<std::string>& supportedFileTypes) {
    std::vector<std::string> identifiers = GetFallbackLocaleIdentifiers();
    // It must stay last, or the plain file would hide the localized ones.
    identifiers.emplace_back();  // the file without a locale
    std::optional<std::string> result;
    for (const std::string& extension : supportedFileTypes) {
        if (extension.empty()) continue;
        for (const std::string& identifier : identifiers) {
            const std::string name = identifier.empty() ? fmt::format("{}.{}", fileName, extension)
                                                        : fmt::format("{}_{}.{}", fileName, identifier, extension);
            const std::string candidate = Join(rootPath, name);
            // Android keeps packaged assets inside the application package, not as ordinary files,
            // so the worker is asked instead of std::filesystem.
            if (NativeMoviePlayerWorker_Android::AssetExists(candidate)) {
                result = candidate;
                // Leaves only the locale loop; the extension loop goes on and may overwrite the
                // result.
                break;
            }
        }
    }
    return result;
}

std::vector<std::string> StreamingAssetsVideoResource::GetFallbackLocaleIdentifiers() {
    std::vector<std::string> identifiers;
    const auto service = Tavix::Localization::Services::ILocalizationService::Find();
    // An empty list is a normal outcome: GetLocalizedFilePath then tries just the plain file name.
    if (!service || !service->GetLocale()) return identifiers;
    for (const auto& locale : service->GetFallbacks(*service->GetLocale())) identifiers.push_back(locale.ID());
    return identifiers;
}

}  // namespace TavixStudios::VideoResources
