/*
 * Holds the settings a video is played with, keeps its view count and, for a clip stored in an
 * asset bundle, finds and loads that clip on demand. A resource goes by its clip's name, and the
 * key of the stored view count is built from that name. Setting a clip rebuilds the audio track
 * data from it. The bundle variant opens its bundle and clip when first asked and holds on to
 * both; Unload lets go of the clip, Dispose of the bundle as well.
 */
#include "media/video/VideoResource.h"

#include <filesystem>

#include "core/extensions/PlatformDirectoryResolver.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Preferences.h"
#include "engine/assets/Resources.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/device/Application.h"

using namespace Engine;

namespace TavixStudios::Videos::VideoResources {

ENGINE_CLASS(VideoResource, Asset);
ENGINE_CLASS(AssetBundleVideoResource, VideoResource);

namespace {

constexpr std::string_view kPlatformToken = "${Application.platform}";
// Track 0 with two channels at 48000 Hz in "en" reads "Track 0 (2 ch, 48000 Hz) [en]".
constexpr std::string_view kTrackNameFormat = "Track {0} ({1} ch, {2} Hz) [{3}]";

bool IsSameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

void VideoAudioTrackData::Describe(Fields<VideoAudioTrackData>& fields) {
    fields.Optional("m_Name", &VideoAudioTrackData::m_Name);
    fields.Optional("m_IsEnabled", &VideoAudioTrackData::m_IsEnabled);
    fields.Optional("m_IsMuted", &VideoAudioTrackData::m_IsMuted);
    fields.Optional("m_Volume", &VideoAudioTrackData::m_Volume);
    fields.Optional("m_Language", &VideoAudioTrackData::m_Language);
    fields.Optional("m_SampleRate", &VideoAudioTrackData::m_SampleRate);
    fields.Optional("m_ChannelCount", &VideoAudioTrackData::m_ChannelCount);
}

std::string VideoAudioTrackData::ToString() const {
    return fmt::format(
        R"(VideoAudioTrackData (ChannelCount="{}", IsEnabled="{}", IsMuted="{}", Language="{}", Name="{}", SampleRate="{}", Volume="{}"))",
        m_ChannelCount, m_IsEnabled ? "True" : "False", m_IsMuted ? "True" : "False", m_Language, m_Name, m_SampleRate,
        m_Volume);
}

void VideoResource::Describe(Fields<VideoResource>& fields) {
    fields.Optional("m_AudioTracks", &VideoResource::m_AudioTracks);
    fields.Optional("m_AudioClip", &VideoResource::m_AudioClip);
    fields.Optional("m_ControlledAudioTrackCount", &VideoResource::m_ControlledAudioTrackCount);
    fields.Optional("m_AspectRatio", &VideoResource::m_AspectRatio);
    fields.Optional("m_GLClearOnLoad", &VideoResource::m_GLClearOnLoad);
    fields.Optional("m_ClearOnLoadColor", &VideoResource::m_ClearOnLoadColor);
    fields.Optional("m_GLClearOnClose", &VideoResource::m_GLClearOnClose);
    fields.Optional("m_ClearOnCloseColor", &VideoResource::m_ClearOnCloseColor);
    fields.Optional("m_IsLooping", &VideoResource::m_IsLooping);
    fields.Optional("m_SendFrameReadyEvents", &VideoResource::m_SendFrameReadyEvents);
    fields.Optional("m_SkipOnDrop", &VideoResource::m_SkipOnDrop);
    fields.Optional("m_WaitForFirstFrame", &VideoResource::m_WaitForFirstFrame);
    fields.Optional("m_Source", &VideoResource::m_Source);
    fields.Optional("m_Clip", &VideoResource::m_Clip);
    fields.Optional("m_Url", &VideoResource::m_Url);
    fields.Optional("m_PlaybackSpeed", &VideoResource::m_PlaybackSpeed);
    fields.Optional("m_StartTime", &VideoResource::m_StartTime);
    fields.Optional("m_TimeSource", &VideoResource::m_TimeSource);
    fields.Optional("m_BackgroundColor", &VideoResource::m_BackgroundColor);
    fields.Optional("m_IsUIVisibleOnPlaybackStart", &VideoResource::m_IsUIVisibleOnPlaybackStart);
    fields.Optional("m_SkipButtonSprite", &VideoResource::m_SkipButtonSprite);
    fields.Optional("m_SkipButtonSpriteOnPress", &VideoResource::m_SkipButtonSpriteOnPress);
    fields.Optional("m_PauseButtonSprite", &VideoResource::m_PauseButtonSprite);
    fields.Optional("m_PauseButtonSpriteOnPress", &VideoResource::m_PauseButtonSpriteOnPress);
    fields.Optional("m_PlayButtonSprite", &VideoResource::m_PlayButtonSprite);
    fields.Optional("m_PlayButtonSpriteOnPress", &VideoResource::m_PlayButtonSpriteOnPress);
    fields.Optional("m_SliderHandleSprite", &VideoResource::m_SliderHandleSprite);
    fields.Optional("m_SliderBackgroundSprite", &VideoResource::m_SliderBackgroundSprite);
    fields.Optional("m_SliderFillSprite", &VideoResource::m_SliderFillSprite);
    fields.Optional("m_UIControlsMask", &VideoResource::m_UIControlsMask);
    fields.Optional("m_UIControlsHideDelay", &VideoResource::m_UIControlsHideDelay);
    fields.Optional("m_UIControlsShowDelay", &VideoResource::m_UIControlsShowDelay);
    fields.Optional("m_ViewsBeforeSkipEnabled", &VideoResource::m_ViewsBeforeSkipEnabled);
    fields.Optional("m_ClipInstanceId", &VideoResource::m_ClipInstanceId);
}

// The track data is rebuilt at each call, so it matches the new clip and drops changes made to the
// old entries. A null clip leaves no tracks and a count of 0.
void VideoResource::SetClip(Ref<VideoClip> clip) {
    m_Clip = clip;
    UpdateAudioTracksData();
}

// The clip's name goes before the asset's own, so giving the resource a differently named clip
// also changes its view count key.
std::string VideoResource::GetName() const {
    return m_Clip ? m_Clip->Name() : Name();
}

// The clip is renamed too, because GetName reads it first and would go on returning the old name.
// A count stored under the old name is not carried over to the new key.
void VideoResource::SetName(const std::string& name) {
    Asset::SetName(name);
    if (m_Clip) m_Clip->SetName(name);
}

std::string VideoResource::ViewCountKey() const {
    return Format(VIEW_COUNT_KEY_FORMAT, GetName());
}

int VideoResource::GetViewCount(int defaultValue) const {
    return Preferences::GetInt(ViewCountKey(), defaultValue);
}

// Saved at once, so the count does not depend on a later save.
void VideoResource::SetViewCount(int value) {
    Preferences::SetInt(ViewCountKey(), value);
    Preferences::Save();
}

std::uint16_t VideoResource::GetAudioLanguageIndex(const std::string& language) const {
    return GetAudioLanguageIndex(m_Clip, language);
}

// The loop runs to the end, so the last match wins: with tracks "en", "fr" and "EN", asking for
// "en" gives 2. A null clip, an empty language or no match gives INDEX_NOT_FOUND, which callers
// must test before using the result as a track number.
std::uint16_t VideoResource::GetAudioLanguageIndex(Ref<VideoClip> clip, const std::string& language) {
    if (!clip || language.empty()) return ErrorCodes::INDEX_NOT_FOUND;
    std::uint16_t found = ErrorCodes::INDEX_NOT_FOUND;
    const int count = clip->AudioTrackCount();
    for (int track = 0; track < count; ++track) {
        if (IsSameIgnoringCase(clip->GetAudioLanguage(track), language)) found = static_cast<std::uint16_t>(track);
    }
    return found;
}

std::vector<VideoAudioTrackData> VideoResource::GetAudioTracksData(Ref<VideoClip> clip) {
    std::vector<VideoAudioTrackData> tracks;
    if (!clip) return tracks;
    for (int track = 0; track < clip->AudioTrackCount(); ++track) {
        VideoAudioTrackData data;
        data.SetChannelCount(static_cast<std::uint16_t>(clip->GetAudioChannelCount(track)));
        data.SetLanguage(clip->GetAudioLanguage(track));
        data.SetSampleRate(static_cast<std::uint32_t>(clip->GetAudioSampleRate(track)));
        // The name is built last because it reads back the channel count, sample rate and language
        // set above.
        data.SetName(Format(kTrackNameFormat, track, data.ChannelCount(), data.SampleRate(), data.Language()));
        tracks.push_back(std::move(data));
    }
    return tracks;
}

void VideoResource::UpdateAudioTracksData() {
    m_AudioTracks = GetAudioTracksData(m_Clip);
    m_ControlledAudioTrackCount = m_Clip ? static_cast<std::uint16_t>(m_Clip->AudioTrackCount()) : 0;
}

void AssetBundleVideoResource::Describe(Fields<AssetBundleVideoResource>& fields) {
    fields.Optional("m_AssetBundlePath", &AssetBundleVideoResource::m_AssetBundlePath);
    fields.Optional("m_AssetKey", &AssetBundleVideoResource::m_AssetKey);
}

Ref<VideoClip> AssetBundleVideoResource::GetVideoClip() {
    if (!m_AssetBundle && !m_AssetBundlePath.empty()) {
        // A bundle that is already open under the same file name is reused; the disk is searched
        // only when there is none. For "videos/intro" the name compared is "intro".
        m_AssetBundle = GetLoadedAssetBundle(std::filesystem::path(m_AssetBundlePath).filename().string());
        if (!m_AssetBundle) {
            if (const std::optional<std::string> path = GetAssetBundlePath(m_AssetBundlePath)) {
                m_AssetBundle = AssetBundle::LoadFromFile(*path);
            }
        }
    }
    // A failed search stores nothing, so the next call tries again, for instance after the bundle
    // has been saved to disk.
    if (!m_AssetBundle) return nullptr;
    if (!m_VideoClip) m_VideoClip = m_AssetBundle->LoadAsset<VideoClip>(m_AssetKey);
    return m_VideoClip;
}

// Clearing the reference makes the next GetVideoClip load the clip again, from the bundle that is
// still held.
void AssetBundleVideoResource::Unload() {
    if (!m_VideoClip) return;
    Resources::UnloadAsset(m_VideoClip);
    m_VideoClip = nullptr;
}

// The clip is released before the bundle it came from. A second call finds both references null
// and does nothing.
void AssetBundleVideoResource::Dispose() {
    Unload();
    if (m_AssetBundle) m_AssetBundle->Unload();
    m_AssetBundle = nullptr;
}

Ref<AssetBundle> AssetBundleVideoResource::GetLoadedAssetBundle(const std::string& name) {
    for (const Ref<AssetBundle>& bundle : AssetBundle::AllOpen()) {
        if (bundle && IsSameIgnoringCase(bundle->Name(), name)) return bundle;
    }
    return nullptr;
}

// Resolves the path against the persistent data folder first and the shipped assets second, so a
// saved bundle takes the place of a shipped one with the same path. An empty path throws, which
// GetVideoClip avoids by testing it beforehand; a file found in neither place gives nullopt.
std::optional<std::string> AssetBundleVideoResource::GetAssetBundlePath(const std::string& relativePath) {
    using namespace TavixStudios::Core;
    if (relativePath.empty()) throw ArgumentNull("relativePath");
    std::string path = relativePath;
    const std::string platform = PlatformDirectoryResolver::GetPlatformName(RuntimePlatform::LinuxPlayer);
    // Replaces each occurrence of the token. The search goes on behind the inserted name, so the
    // inserted text is never scanned again and the loop must end.
    for (size_t at = path.find(kPlatformToken); at != std::string::npos; at = path.find(kPlatformToken, at)) {
        path.replace(at, kPlatformToken.size(), platform);
        at += platform.size();
    }
    std::error_code error;
    const std::filesystem::path saved = std::filesystem::path(Application::PersistentDataPath()) / path;
    // With the error code overload, a path that cannot be examined counts as absent instead of
    // throwing, and the search moves on to the shipped assets.
    if (std::filesystem::is_regular_file(saved, error)) return saved.string();
    const std::filesystem::path shipped = std::filesystem::path(Application::StreamingAssetsPath()) / path;
    if (FileExistsInStreamingAssets(shipped.string())) return shipped.string();
    return std::nullopt;
}

// Off the phone, the packaged assets are plain files.
bool AssetBundleVideoResource::FileExistsInStreamingAssets(const std::string& uri) {
    if (uri.empty()) throw ArgumentNull("uri");
    std::error_code error;
    return std::filesystem::is_regular_file(uri, error);
}

}  // namespace TavixStudios::Videos::VideoResources
