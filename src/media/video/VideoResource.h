/*
 * Holds the settings with which a video is played and shown, plus the view count that decides
 * whether it may be skipped. Most members are plain stored values that the setters change without
 * telling anyone, so a reader sees a change only when it asks again. The clip is the exception:
 * Clip() goes through the virtual GetVideoClip(), which lets a resource backed by an asset bundle
 * fetch its clip late while sharing everything else. The sound-track list is derived from the clip
 * and is rebuilt when SetClip replaces it. The view count lives in the preferences and not in the
 * object.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Color.h"
#include "engine/render/Sprite.h"
#include "engine/video/VideoPlayer.h"

namespace TavixStudios::Videos::VideoResources {

/// One sound track of a video clip.
class VideoAudioTrackData {
public:
    static void Describe(Engine::Fields<VideoAudioTrackData>& fields);

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool isEnabled) { m_IsEnabled = isEnabled; }
    bool IsMuted() const { return m_IsMuted; }
    void SetIsMuted(bool isMuted) { m_IsMuted = isMuted; }
    float Volume() const { return m_Volume; }
    // Stored as given, with no clamping here.
    void SetVolume(float volume) { m_Volume = volume; }
    const std::string& Language() const { return m_Language; }
    void SetLanguage(std::string language) { m_Language = std::move(language); }
    std::uint32_t SampleRate() const { return m_SampleRate; }
    void SetSampleRate(std::uint32_t rate) { m_SampleRate = rate; }
    std::uint16_t ChannelCount() const { return m_ChannelCount; }
    void SetChannelCount(std::uint16_t count) { m_ChannelCount = count; }

    std::string ToString() const;

private:
    std::string m_Name;
    bool m_IsEnabled = true;
    bool m_IsMuted = false;
    float m_Volume = 1.0f;
    std::string m_Language;
    std::uint32_t m_SampleRate = 0;
    std::uint16_t m_ChannelCount = 0;
};

/// One video for the video player: where it comes from, how it plays, how the video view presents it, and when it may
/// be skipped (after enough complete views, counted in the preferences under "{name}_ViewCount").
class VideoResource : public Engine::Asset {
public:
    // Each flag is its own bit, so controls combine with a bitwise OR: pause button and slider
    // together are 4 | 8 = 12. A new control needs the next free power of two, 16.
    enum class eUIControlFlags { None = 0, FullscreenButton = 1, SkipButton = 2, PauseButton = 4, Slider = 8 };
    friend ENGINE_ENUM(eUIControlFlags, None, FullscreenButton, SkipButton, PauseButton, Slider);

    struct ErrorCodes {
        // The largest std::uint16_t, so it fits the return type of the language lookup. Compare
        // with it before using the result as an index, since no track list reaches that far.
        static constexpr std::uint16_t INDEX_NOT_FOUND = 65535;
    };
    // {0} stands for the name, so a video called "Intro" is counted under "Intro_ViewCount".
    // Changing this text orphans the counts players already have.
    static constexpr std::string_view VIEW_COUNT_KEY_FORMAT = "{0}_ViewCount";

    static void Describe(Engine::Fields<VideoResource>& fields);

    // A reference to the live list: SetClip rebuilds it, so do not keep iterators or element
    // references across that call.
    const std::vector<VideoAudioTrackData>& AudioTracks() const { return m_AudioTracks; }
    // Inside this class the name AudioClip means this method, which is why the type is written as
    // Engine::AudioClip throughout.
    Engine::Ref<Engine::AudioClip> AudioClip() const { return m_AudioClip; }
    void SetAudioClip(Engine::Ref<Engine::AudioClip> clip) { m_AudioClip = clip; }
    std::uint16_t ControlledAudioTrackCount() const { return m_ControlledAudioTrackCount; }
    Engine::VideoAspectRatio AspectRatio() const { return m_AspectRatio; }
    void SetAspectRatio(Engine::VideoAspectRatio mode) { m_AspectRatio = mode; }
    bool GLClearOnLoad() const { return m_GLClearOnLoad; }
    Engine::Color ClearOnLoadColor() const { return m_ClearOnLoadColor; }
    bool GLClearOnClose() const { return m_GLClearOnClose; }
    Engine::Color ClearOnCloseColor() const { return m_ClearOnCloseColor; }
    bool IsLooping() const { return m_IsLooping; }
    void SetIsLooping(bool isLooping) { m_IsLooping = isLooping; }
    bool SendFrameReadyEvents() const { return m_SendFrameReadyEvents; }
    bool SkipOnDrop() const { return m_SkipOnDrop; }
    void SetSkipOnDrop(bool skip) { m_SkipOnDrop = skip; }
    bool WaitForFirstFrame() const { return m_WaitForFirstFrame; }
    Engine::VideoSource Source() const { return m_Source; }
    void SetSource(Engine::VideoSource source) { m_Source = source; }
    const std::string& Url() const { return m_Url; }
    // Leaves m_Source alone, so a video that is to play from its address needs SetSource as well.
    void SetUrl(std::string url) { m_Url = std::move(url); }
    float PlaybackSpeed() const { return m_PlaybackSpeed; }
    double StartTime() const { return m_StartTime; }
    Engine::VideoTimeSource TimeSource() const { return m_TimeSource; }
    Engine::Color BackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(Engine::Color color) { m_BackgroundColor = color; }
    bool IsUIVisibleOnPlaybackStart() const { return m_IsUIVisibleOnPlaybackStart; }
    void SetIsUIVisibleOnPlaybackStart(bool isVisible) { m_IsUIVisibleOnPlaybackStart = isVisible; }
    // A plain int of combined eUIControlFlags. The flags are a scoped enum and do not turn into
    // int by themselves, so cast them to test or build a mask.
    int UIControlsMask() const { return m_UIControlsMask; }
    void SetUIControlsMask(int mask) { m_UIControlsMask = mask; }
    float UIControlsHideDelay() const { return m_UIControlsHideDelay; }
    float UIControlsShowDelay() const { return m_UIControlsShowDelay; }
    int ViewsBeforeSkipEnabled() const { return m_ViewsBeforeSkipEnabled; }
    // Zero or less makes the video skippable from the first showing, because a count of 0 already
    // reaches it.
    void SetViewsBeforeSkipEnabled(int views) { m_ViewsBeforeSkipEnabled = views; }
    /// Recorded with the clip; nothing reads it while playing.
    int ClipInstanceId() const { return m_ClipInstanceId; }

    // The skip, pause and play buttons each have a sprite at rest and one for the press, while the
    // slider has handle, background and fill. All of them start as empty references, so check
    // before use.
    Engine::Ref<Engine::Sprite> SkipButtonSprite() const { return m_SkipButtonSprite; }
    void SetSkipButtonSprite(Engine::Ref<Engine::Sprite> sprite) { m_SkipButtonSprite = sprite; }
    Engine::Ref<Engine::Sprite> SkipButtonSpriteOnPress() const { return m_SkipButtonSpriteOnPress; }
    void SetSkipButtonSpriteOnPress(Engine::Ref<Engine::Sprite> sprite) { m_SkipButtonSpriteOnPress = sprite; }
    Engine::Ref<Engine::Sprite> PauseButtonSprite() const { return m_PauseButtonSprite; }
    void SetPauseButtonSprite(Engine::Ref<Engine::Sprite> sprite) { m_PauseButtonSprite = sprite; }
    Engine::Ref<Engine::Sprite> PauseButtonSpriteOnPress() const { return m_PauseButtonSpriteOnPress; }
    void SetPauseButtonSpriteOnPress(Engine::Ref<Engine::Sprite> sprite) { m_PauseButtonSpriteOnPress = sprite; }
    Engine::Ref<Engine::Sprite> PlayButtonSprite() const { return m_PlayButtonSprite; }
    void SetPlayButtonSprite(Engine::Ref<Engine::Sprite> sprite) { m_PlayButtonSprite = sprite; }
    Engine::Ref<Engine::Sprite> PlayButtonSpriteOnPress() const { return m_PlayButtonSpriteOnPress; }
    void SetPlayButtonSpriteOnPress(Engine::Ref<Engine::Sprite> sprite) { m_PlayButtonSpriteOnPress = sprite; }
    Engine::Ref<Engine::Sprite> SliderHandleSprite() const { return m_SliderHandleSprite; }
    void SetSliderHandleSprite(Engine::Ref<Engine::Sprite> sprite) { m_SliderHandleSprite = sprite; }
    Engine::Ref<Engine::Sprite> SliderBackgroundSprite() const { return m_SliderBackgroundSprite; }
    void SetSliderBackgroundSprite(Engine::Ref<Engine::Sprite> sprite) { m_SliderBackgroundSprite = sprite; }
    Engine::Ref<Engine::Sprite> SliderFillSprite() const { return m_SliderFillSprite; }
    void SetSliderFillSprite(Engine::Ref<Engine::Sprite> sprite) { m_SliderFillSprite = sprite; }

    /// The clip to play; an asset-bundle resource loads it here.
    Engine::Ref<Engine::VideoClip> Clip() { return GetVideoClip(); }
    /// Also rebuilds the track data from the clip.
    void SetClip(Engine::Ref<Engine::VideoClip> clip);
    /// The clip's name, or else the resource's own.
    std::string GetName() const;
    void SetName(const std::string& name);

    // Because the key hangs on a name, videos with the same name share one count, and a renamed
    // video starts a new one.
    std::string ViewCountKey() const;
    // A video with nothing stored counts as seen 0 times.
    int ViewCount() const { return GetViewCount(0); }
    /// Saved at once.
    void SetViewCount(int value);
    // With the default threshold of 1, a first showing gives 0 >= 1 and cannot be skipped; after
    // one counted view 1 >= 1 holds. The count is fetched again on each call, so the answer can
    // change between two calls.
    bool IsSkippable() const { return ViewCount() >= m_ViewsBeforeSkipEnabled; }

    /// The last track of the clip in that language; INDEX_NOT_FOUND when there is none.
    std::uint16_t GetAudioLanguageIndex(const std::string& language) const;
    // Static, so a clip can be searched without a resource around it. The result follows the same
    // INDEX_NOT_FOUND rule as the member overload.
    static std::uint16_t GetAudioLanguageIndex(Engine::Ref<Engine::VideoClip> clip, const std::string& language);
    // Returns a fresh list by value, which the caller owns and may change without touching the
    // clip or a resource.
    static std::vector<VideoAudioTrackData> GetAudioTracksData(Engine::Ref<Engine::VideoClip> clip);

protected:
    // The hook behind Clip(). It is not const, because an override may have to load the clip and
    // remember it, so a caller with only a const resource cannot ask for the clip.
    virtual Engine::Ref<Engine::VideoClip> GetVideoClip() { return m_Clip; }

private:
    // The caller picks the value that stands for a missing entry, so a count of 0 can be told from
    // no count by passing, say, -1.
    int GetViewCount(int defaultValue) const;
    // Keeps m_AudioTracks in step with the clip. Code that changes m_Clip directly has to call
    // this too, or the list goes on describing the former clip.
    void UpdateAudioTracksData();

    std::vector<VideoAudioTrackData> m_AudioTracks;
    Engine::Ref<Engine::AudioClip> m_AudioClip;
    // One track by default; callers can read the number but have no setter for it.
    std::uint16_t m_ControlledAudioTrackCount = 1;
    Engine::VideoAspectRatio m_AspectRatio = Engine::VideoAspectRatio::FitInside;
    bool m_GLClearOnLoad = true;
    // The load and close colours differ by default, white against Color::Clear, and each has its
    // own switch, so the two moments are set up independently.
    Engine::Color m_ClearOnLoadColor = Engine::Color::White;
    bool m_GLClearOnClose = true;
    Engine::Color m_ClearOnCloseColor = Engine::Color::Clear;
    bool m_IsLooping = false;
    bool m_SendFrameReadyEvents = false;
    bool m_SkipOnDrop = false;
    bool m_WaitForFirstFrame = true;
    // Tells whether m_Clip or m_Url is the one to play. Both may be filled at the same time.
    Engine::VideoSource m_Source = Engine::VideoSource::VideoClip;
    // The clip set directly on this resource. It is private, so derived classes reach it only
    // through the base GetVideoClip().
    Engine::Ref<Engine::VideoClip> m_Clip;
    std::string m_Url;
    float m_PlaybackSpeed = 1.0f;
    double m_StartTime = 0.0;
    Engine::VideoTimeSource m_TimeSource = Engine::VideoTimeSource::AudioClock;
    Engine::Color m_BackgroundColor = Engine::Color::Clear;
    bool m_IsUIVisibleOnPlaybackStart = false;
    Engine::Ref<Engine::Sprite> m_SkipButtonSprite;
    Engine::Ref<Engine::Sprite> m_SkipButtonSpriteOnPress;
    Engine::Ref<Engine::Sprite> m_PauseButtonSprite;
    Engine::Ref<Engine::Sprite> m_PauseButtonSpriteOnPress;
    Engine::Ref<Engine::Sprite> m_PlayButtonSprite;
    Engine::Ref<Engine::Sprite> m_PlayButtonSpriteOnPress;
    Engine::Ref<Engine::Sprite> m_SliderHandleSprite;
    Engine::Ref<Engine::Sprite> m_SliderBackgroundSprite;
    Engine::Ref<Engine::Sprite> m_SliderFillSprite;
    // 3 = 1 | 2, the fullscreen and skip buttons; the pause button and slider are off until asked
    // for.
    int m_UIControlsMask = 3;
    float m_UIControlsHideDelay = 3.0f;
    float m_UIControlsShowDelay = 3.0f;
    int m_ViewsBeforeSkipEnabled = 1;
    int m_ClipInstanceId = 0;
};

/// A video whose clip lies in an asset bundle, found among the open bundles or loaded from the data folder or the
/// packaged assets.
class AssetBundleVideoResource final : public VideoResource {
public:
    static void Describe(Engine::Fields<AssetBundleVideoResource>& fields);

    void Unload();
    /// Unload, then the bundle with all that was loaded from it.
    void Dispose();

protected:
    // Reached through Clip() on the base class, so callers need not know that a bundle is
    // involved.
    Engine::Ref<Engine::VideoClip> GetVideoClip() override;

private:
    static Engine::Ref<Engine::AssetBundle> GetLoadedAssetBundle(const std::string& name);
    // Gives std::nullopt when no path is found, so test the result before loading from it.
    static std::optional<std::string> GetAssetBundlePath(const std::string& relativePath);
    static bool FileExistsInStreamingAssets(const std::string& uri);

    std::string m_AssetBundlePath;
    std::string m_AssetKey;
    Engine::Ref<Engine::AssetBundle> m_AssetBundle;
    // The clip that came from the bundle, held apart from the base's private m_Clip. It depends on
    // m_AssetBundle, so it must not be used once Dispose has closed that bundle.
    Engine::Ref<Engine::VideoClip> m_VideoClip;
};

}  // namespace TavixStudios::Videos::VideoResources
