/*
 * Carries a promotion from an ad request to the hub's popup and reports back on the way. The
 * wrapper holds the configuration and the service, the handler takes the front's load calls, and
 * the ad service keeps a CachedAd record that it loads, shows and clears for a placement. The
 * popup service receives that same record through a shared_ptr for caching, for the cached check
 * and for showing, so the parties work on one object and not on copies. Statuses travel the other
 * way as HubStatus values, through callbacks and the HubAdStatusUpdated event.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/initialization/ModuleInitializer.h"
#include "engine/render/Texture.h"
#include "services/advertising/config/AdWrapperConfiguration.h"
#include "services/advertising/wrappers/AdHandler.h"
#include "services/advertising/wrappers/AdWrapper.h"
#include "services/network/hub/TavixNetworkHubCampaign.h"
#include "services/network/hub/UserActivity.h"

namespace TavixStudios::Videos::VideoResources {
// The name is enough here because CachedAd holds the resource through an owning handle; code that
// creates or uses one needs the full type.
class VideoResource;
}

namespace TavixStudios::TavixNetwork {

// This header handles the popup only through Engine::Ref, so a source file that calls its methods
// must include the popup's own header, as the exit gate does.
class TavixNetworkHubMoreTavix;
using Tavix::Advertisements::AdConfig;
using Tavix::Advertisements::AdStatusListener;
using HubStatus = AdStatusListener::eAdvertisementServiceStatus;

/// What opened the hub's popup.
enum class eHubTrigger { NONE = 0, AUTOMATIC = 1, HUB_BUTTON_TAPPED = 2 };
// Repeats the values so that the engine can turn them into names and back. A value added to the
// enum must be added here as well.
ENGINE_ENUM(eHubTrigger, NONE, AUTOMATIC, HUB_BUTTON_TAPPED);

/// The kind of creative that the player tapped.
struct TappableHubAsset {
    enum class eType { None = 0, Img = 1, Ico = 2, Vid = 3, Scr = 4, Ban = 5, Log = 6 };
    // The names are used as data, too: the vote sends an asset type to its screen as text, so Ico
    // travels as "Ico" and is parsed there. Renaming a value changes that text on both sides.
    friend ENGINE_ENUM(eType, None, Img, Ico, Vid, Scr, Ban, Log);
};

/// One tappable app of a popup.
struct IconMetadata {
    std::string AppNameLine1;
    std::string AppNameLine2;
    std::string StoreKey;
    std::string AppAcronym;
    std::string AppAssetName;
    Engine::Ref<Engine::Texture> IconTexture;
    // Starts at 1, so an icon whose position is never set counts as position 1, not 0.
    int AppPosition = 1;
};

/// One loaded promotion.
struct CachedAd {
    struct sVideo {
        std::string Path;
        Engine::Owned<Videos::VideoResources::VideoResource> VideoResource;
        bool IsReady = false;
    };
    struct sImage {
        std::string Path;
        Engine::Owned<Engine::Texture> Texture;
        bool IsReady = false;
    };
    // Both are defined out of line because VideoResource is incomplete in this header, and
    // destroying the owned video needs the whole type.
    CachedAd();
    ~CachedAd();

    sVideo Video;
    sImage Image;
    sImage Banner;
    sImage Icon;
    AdConfig::AdEntry AdEntry;
    // May be null: the exit gate tests it before it reads the app's Url.
    std::shared_ptr<AppMetadata> App;
    IconMetadata TappedIcon;
    // A plain pointer that is null in a new record, so it must be tested before use.
    LocationEntry* CurrentServingRequest = nullptr;
    int NbDownloadTapped = 0;
    // Empty means that no layout is set, which keeps that case apart from every real layout.
    std::optional<TavixNetworkHubLayoutConfiguration::Layout> Layout;
};

/// The document "TavixNetworkHub": the placements that the hub serves.
class TavixNetworkHubConfiguration final : public Tavix::Advertisements::AdWrapperConfiguration {
public:
    static constexpr std::string_view CONFIG_FILENAME = "TavixNetworkHub";
    // A string_view does not turn into a std::string by itself, so the key is built explicitly, as
    // a new string at each call.
    std::string Key() const override { return std::string(CONFIG_FILENAME); }
};

/// Fetches the hub's header picture in the player's language, again at every change of language.
class LocalizedHeaderRequest final : public Engine::Tracked {
public:
    // The {0} is the place for the language tag: with the fallback "EN" the name reads
    // Localization/MoreTavixBanner/MoreTavixMagic_EN.png. The case of the tag is part of the file
    // name.
    static constexpr const char* HEADER_FILE_NAME = "Localization/MoreTavixBanner/MoreTavixMagic_{0}.png";

    ~LocalizedHeaderRequest() override;
    void Init();
    void CacheHeader();
    /// The header's address once a request has been made; empty before.
    static const std::string& HeaderRemoteURL();
    /// The current language's tag in upper case, or "EN" while no language is known.
    static std::string HeaderLanguage();

private:
    void OnLocaleUpdated();
};

/// The popup object's owner: loads it for a record, shows it, and passes its events on.
class TavixNetworkHubMoreTavixAdService final : public Engine::Tracked {
public:
    // The two patterns differ only in the orientation folder; the {0} folder and the prefab's name
    // sit at the same place in both.
    static constexpr const char* LANDSCAPE_PLAYER_PATH = "Prefabs/Hub/Landscape/{0}/TavixNetworkHubMoreTavix";
    static constexpr const char* PORTRAIT_PLAYER_PATH = "Prefabs/Hub/Portrait/{0}/TavixNetworkHubMoreTavix";
    using StatusCallback = Engine::Action<HubStatus>;

    TavixNetworkHubMoreTavixAdService();
    ~TavixNetworkHubMoreTavixAdService() override;

    void Cache(StatusCallback callback, const std::shared_ptr<CachedAd>& record);
    void Show(StatusCallback callback, const std::shared_ptr<CachedAd>& record);
    bool IsCached(const std::shared_ptr<CachedAd>& record) const;
    eLayout GetRandomLayout(const AdConfig::AdEntry& entry, AdConfig::AdType adType) const;
    void SetupHubPopup(const std::shared_ptr<CachedAd>& record);
    void UnLoadPopup();
    void EnableTouches();
    void DisableTouches();

    bool MoreTavixIsShowing() const { return m_MoreTavixIsShowing; }
    // The reference can be empty, so callers test it before they touch the popup, as the gate and
    // the vote do.
    Engine::Ref<TavixNetworkHubMoreTavix> MoreTavixHub() const { return m_TavixNetworkHubMoreTavix; }
    static TavixNetworkHubLayoutConfiguration& LayoutConfiguration();

    Engine::Event<const IconMetadata&> ButtonTapped;
    Engine::Event<> AdDismissed;

private:
    void OnAdDisplayed();
    void OnAdDismissed();
    void OnAdCacheSucceeded();
    void OnAdCacheFailed();
    void OnDownloadTapped(const IconMetadata& icon);
    void Report(HubStatus status) const;

    bool m_MoreTavixIsShowing = false;
    Engine::Ref<TavixNetworkHubMoreTavix> m_TavixNetworkHubMoreTavix;
    // Has no value until a layout is stored, so it cannot be mistaken for a real choice.
    std::optional<eLayout> m_CachedLayout;
    StatusCallback m_Callback;
    // Held by value, so the header request lives exactly as long as this service.
    LocalizedHeaderRequest m_HeaderRequest;
};

/// The hub as the advertisement front's service: it loads a promotion for a placement and shows it.
class TavixNetworkHubAdService final : public Engine::Tracked {
public:
    // The exit gate cuts this same text out of a record's location before it reports it, using a
    // literal of its own. Change both together.
    static constexpr const char* HUB_BUTTON_LOCATION_NAME = "HubButton";
    enum class eStoreLoading { PRELOAD_STORE = 0, OPEN_PRELOADED_STORE = 1, OPEN_STORE = 2 };

    TavixNetworkHubAdService();
    ~TavixNetworkHubAdService() override;

    static void CacheInterstitialAd(const AdConfig::AdEntry& entry);
    static void CacheHubButtonAd(const AdConfig::AdEntry& entry);
    static bool IsInterstitialAdCached(const AdConfig::AdEntry& entry);
    static bool IsHubButtonAdCached(const AdConfig::AdEntry& entry);
    static void PlayInterstitialAd();
    static void PlayHubButtonAd();
    static void ClearInterstitialAdCache();
    static void ClearHubButtonAdCache();
    static void OpenProductStorePage(const std::shared_ptr<CachedAd>& cachedAd, eStoreLoading loadType);
    static void OpenExternalURL(const std::string& url);
    // Counterpart of DisableTouches: the vote blocks the hub's touches when it is presented and
    // calls this when it closes or is destroyed.
    static void EnabledHubTouches();
    static void DisableTouches();
    static bool MoreTavixHubIsShowing();

    static Engine::Event<>& OnIntialized();
    static Engine::Event<HubStatus>& HubAdStatusUpdated();
    static Engine::Event<>& OnAgeGateSuccess();
    static Engine::Event<>& OnAgeGateClosed();
    static bool SuppressExitGate();
    static void SetSuppressExitGate(bool suppress);
    static TavixNetworkHubCampaignConfiguration* Configuration();
    // Callers do not own the result and must allow for null; the gate and the vote check both this
    // pointer and the popup behind it.
    static TavixNetworkHubMoreTavixAdService* MoreTavixAdService();
    static std::shared_ptr<CachedAd> InterstitialRecord();
    static const Engine::Table& StoreParameters();
    /// Whether a hub service exists in this process.
    static bool Exists();

private:
    static void SetCurrentRequest(const AdConfig::AdEntry& entry, CachedAd& cachedAd);
    // Takes the shared pointer itself by reference, so it can put a new record in the caller's
    // slot. One method thus serves both placements, and isHubButton tells them apart.
    static void Load(std::shared_ptr<CachedAd>& record, const AdConfig::AdEntry& entry, bool isHubButton);
    static void OnInterstitialAdTapped(const IconMetadata& icon);
    static void OnHubButtonAdTapped(const IconMetadata& icon);
    static void OnInterstitialAdDismissed();
    static void OnHubButtonAdDismissed();
    static void OnDownloadButtonFired(const std::shared_ptr<CachedAd>& cachedAd);
    static void AgeGateClosed(int result);
    void OnServerResponseReceived(Configurations::DynamicConfiguration& configuration);
    static void OnDownloadComplete();
    // Also works on the caller's own slot; whoever copied the shared pointer earlier keeps the
    // record alive.
    static void Clear(std::shared_ptr<CachedAd>& record);
};

/// The hub's handler: loads through the hub service and reports its statuses to the front.
class TavixNetworkHubAdHandler final : public Tavix::Advertisements::AdHandler {
public:
    static void PauseAudio(AdConfig::AdType adType);
    static void UnPauseAudio();

private:
    void OnEnable() override;
    void OnDisable() override;
    void LoadInterstitialAd(const std::string& id) override;
    void LoadVideoAd(const std::string& id) override;
    void LoadHubButtonAd(const std::string& id) override;
    void CallService() override;
    void OnCallbackReceived(AdStatusListener& listener) override;
    void OnAdStatusReceived(HubStatus status);
};

// Presents the hub to the advertisement front in the same form as any other AdWrapper. The trigger
// is static, so it is one value for the whole process and not one for each wrapper.
class TavixNetworkHubWrapper final : public Tavix::Advertisements::AdWrapper {
public:
    static constexpr const char* MODULE_KEY = "TAVIXNETWORKHUB";

    TavixNetworkHubWrapper();
    static void Load();
    static eHubTrigger HubTrigger();
    static void SetHubTrigger(eHubTrigger trigger);

    void Initialize() override;
    LoadStatus IsInterstitialLoaded(const AdConfig::AdEntry& entry) override;
    LoadStatus IsVideoAdLoaded(const AdConfig::AdEntry& entry) override;
    LoadStatus IsHubButtonAdLoaded(const AdConfig::AdEntry& entry) override;
    bool IsAdsSDK() override;
    void CreateInstance() override;
    Engine::Ref<Tavix::Advertisements::AdWrapperConfiguration> GetWrapperConfiguration() override;
    void OnSDKInitializeComplete();

private:
    // The configuration has the wrapper as its owner, while the service below is shared and lives
    // on as long as someone else holds a pointer to it.
    Engine::Owned<TavixNetworkHubConfiguration> m_Config;
    std::shared_ptr<TavixNetworkHubAdService> m_Service;
};

// Plugs the hub into the start-up modules and keeps the constants of its layer. The name and the
// index describe one layer, so they must change together.
class TavixNetworkHubInitializer final : public Tavix::Initialization::ModuleInitializer<> {
public:
    static constexpr const char* HUB_LAYER_NAME = "TavixNetworkHub";
    static constexpr int HUB_LAYER_INDEX = 31;

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

}  // namespace TavixStudios::TavixNetwork
