/*
 * Caches and plays the cross-promotion popup as an interstitial or behind a hub button, then takes
 * the player who taps an icon to a store page, through an age gate when the ad entry asks for one.
 * State sits in one app-wide Hub object, which static service methods share. A load picks a
 * campaign and layout, fills the slot for its kind of ad and has the popup loader cache it;
 * playing shows that slot's record and listens for taps and dismissal. Popup events come back as
 * HubStatus values on one event, which the handler turns into audio changes, telemetry and answers
 * to the ad framework. The wrapper creates the service once its server configuration has arrived
 * and counts as initialized after the first asset download completes.
 */
#include "services/network/hub/TavixNetworkHub.h"

#include <algorithm>
#include <set>

#include "core/patterns/ServiceLocator.h"
#include "core/touch/TouchManager.h"
#include "core/web/TavixInternetReachability.h"
#include "engine/assets/Resources.h"
#include "engine/base/AppState.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/device/Platform.h"
#include "engine/device/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "media/audio/AudioManager.h"
#include "media/video/VideoResource.h"
#include "media/voiceover/VoiceoverManager.h"
#include "platform/localization/service/ILocalizationService.h"
#include "platform/native/Utils.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "services/advertising/wrappers/AdExtensions.h"
#include "services/network/button/TavixNetworkHubButton.h"
#include "services/network/core/TavixNetwork.h"
#include "services/network/creatives/TavixNetworkCreatives.h"
#include "services/network/distribution/AppDistribution.h"
#include "services/network/hub/TavixNetworkHubAgeGate.h"
#include "services/network/hub/TavixNetworkHubMoreTavix.h"
#include "services/settings/agegate/AgeGateBuilder.h"
#include "services/settings/agegate/AgeGateTelemetry.h"
#include "telemetry/front/TavixTelemetry.h"
#include "ui/flow/screens/FlowManager.h"

namespace TavixStudios::TavixNetwork {

using Tavix::Advertisements::AdRewardInfo;

ENGINE_CLASS(TavixNetworkHubAdHandler, Tavix::Advertisements::AdHandler);
ENGINE_CLASS(TavixNetworkHubInitializer, Tavix::Initialization::ModuleInitializer<>);

namespace {

// Held as app state rather than in the service, because the service's methods are static and the
// handler and wrapper need the same data. The object's address also serves as the key for the
// popup subscriptions made in the Play methods, so those can be removed without an instance.
struct Hub : Engine::Tracked {
    bool exists = false;
    eHubTrigger trigger = eHubTrigger::NONE;
    Engine::Owned<TavixNetworkHubCampaignConfiguration> configuration;
    // Exists only between the service's constructor and destructor. Code that can run outside that
    // span must test it for null; Load dereferences it directly and so needs a live service.
    std::unique_ptr<TavixNetworkHubMoreTavixAdService> moreTavix;
    Engine::Table storeParameters;
    Engine::Event<> onInitialized;
    // One slot per kind of ad. Video ads use the interstitial slot too, so loading one replaces
    // the other.
    std::shared_ptr<CachedAd> interstitial;
    std::shared_ptr<CachedAd> hubButton;
    // The record the age gate was opened for. It is set before the gate shows, so that
    // AgeGateClosed can open the store for the ad that was tapped.
    std::shared_ptr<CachedAd> current;
    Engine::Event<HubStatus> statusUpdated;
    // True from just before the gate is shown until it closes or fails to open. While it is set,
    // further taps on the popup build no second gate.
    bool isGateOpen = false;
    Engine::Event<> onGateSuccess;
    Engine::Event<> onGateClosed;
    std::unique_ptr<TavixNetworkHubAgeGate> ageGate;
    // Lets a tap go to the store without the gate. Both dismissal handlers reset it, so a caller
    // that wants it has to set it again for the next showing.
    bool suppressExitGate = false;
    // What the hub paused, and resumes.
    bool musicPausedByAd = false;
    bool sfxPausedByAd = false;
    bool voPausedByAd = false;
};

Hub& HubState() {
    return Engine::AppState<Hub>();
}

}  // namespace

CachedAd::CachedAd() = default;
CachedAd::~CachedAd() = default;

// ---- The header picture

namespace {
struct HeaderRequestState {
    std::string m_HeaderUrl;
};

// Kept in app state so that HeaderRemoteURL can hand out a reference without needing a request
// object.
std::string& HeaderUrl() {
    return Engine::AppState<HeaderRequestState>().m_HeaderUrl;
}
}  // namespace

// The handler added in Init captures this, so it has to leave the localization service's list
// before the object goes.
LocalizedHeaderRequest::~LocalizedHeaderRequest() {
    if (const auto localization = Tavix::Localization::Services::ILocalizationService::Find())
        localization->LocaleUpdated.RemoveAll(this);
}

// Works without a localization service as well: no handler is added, and the header is requested
// once in English, since HeaderLanguage then falls back to EN.
void LocalizedHeaderRequest::Init() {
    if (const auto localization = Tavix::Localization::Services::ILocalizationService::Find())
        localization->LocaleUpdated.Add(this, [this](const auto&) { OnLocaleUpdated(); });
    CacheHeader();
}

void LocalizedHeaderRequest::OnLocaleUpdated() {
    CacheHeader();
}

// Gives the upper-case language tag used in the header's file name, so a locale tagged fr yields
// FR. A missing service or locale yields EN.
std::string LocalizedHeaderRequest::HeaderLanguage() {
    const auto localization = Tavix::Localization::Services::ILocalizationService::Find();
    if (!localization || !localization->GetLocale()) return "EN";
    return Engine::Strings::ToUpper(localization->GetLocale()->GetLanguage().GetTag());
}

// Rebuilds the header address for the current language and starts fetching the picture. The stored
// address changes before the download begins, so a reader of HeaderRemoteURL can get an address
// whose picture has not arrived yet.
void LocalizedHeaderRequest::CacheHeader() {
    HeaderUrl() = URIExtensions::OnContentServer(
        TavixNetworkCreativesConfiguration::HubUIAssetPath() +
        Engine::Format(Engine::Culture::Invariant(), HEADER_FILE_NAME, HeaderLanguage()));
    // An empty address means there is nothing to fetch; it stays stored, and readers get the empty
    // string.
    if (HeaderUrl().empty()) return;
    const std::vector<std::string> uris{HeaderUrl()};
    // The empty callback means nothing here is told when the picture has arrived.
    TavixNetworkContentProvider::Download(&uris, {}, false);
}

const std::string& LocalizedHeaderRequest::HeaderRemoteURL() {
    return HeaderUrl();
}

// ---- The popup loader

TavixNetworkHubMoreTavixAdService::TavixNetworkHubMoreTavixAdService() {
    LayoutConfiguration();
    m_HeaderRequest.Init();
}

// The popup's handlers capture this, so the popup must be detached and destroyed before the loader
// goes.
TavixNetworkHubMoreTavixAdService::~TavixNetworkHubMoreTavixAdService() {
    UnLoadPopup();
}

TavixNetworkHubLayoutConfiguration& TavixNetworkHubMoreTavixAdService::LayoutConfiguration() {
    return Engine::AppState<TavixNetworkHubLayoutConfiguration>();
}

eLayout TavixNetworkHubMoreTavixAdService::GetRandomLayout(const AdConfig::AdEntry& entry,
                                                           AdConfig::AdType adType) const {
    return LayoutConfiguration().GetRandomLayout(entry, adType);
}

// There is a single callback slot. Each Cache or Show replaces it, so a status goes to whichever
// of them was called last.
void TavixNetworkHubMoreTavixAdService::Report(HubStatus status) const {
    if (m_Callback) m_Callback(status);
}

// Handlers come off before the object is destroyed, so a popup on its way out can't call into the
// loader. The pointer is cleared last, which makes a repeated call harmless.
void TavixNetworkHubMoreTavixAdService::UnLoadPopup() {
    if (!m_TavixNetworkHubMoreTavix) return;
    m_TavixNetworkHubMoreTavix->OnAdCacheSucceeded.RemoveAll(this);
    m_TavixNetworkHubMoreTavix->OnAdCacheFailed.RemoveAll(this);
    m_TavixNetworkHubMoreTavix->OnAdDismissed.RemoveAll(this);
    m_TavixNetworkHubMoreTavix->OnAdDisplayed.RemoveAll(this);
    m_TavixNetworkHubMoreTavix->OnDownloadTapped.RemoveAll(this);
    Engine::Destroy(m_TavixNetworkHubMoreTavix->GetGameObject());
    m_TavixNetworkHubMoreTavix = nullptr;
}

// Replaces the current popup with a new instance for the record and wires its events to this
// loader. If no prefab can be loaded the popup pointer stays null, and Cache turns that into a
// failure status.
void TavixNetworkHubMoreTavixAdService::SetupHubPopup(const std::shared_ptr<CachedAd>& record) {
    UnLoadPopup();
    const bool portrait = TavixNetworkHardwareSettings::IsPortrait();
    const char* pattern = portrait ? PORTRAIT_PLAYER_PATH : LANDSCAPE_PLAYER_PATH;
    Engine::Ref<TavixNetworkHubMoreTavix> prefab;
    // Only hub button ads look for a prefab made for the exact screen aspect. Other ads go
    // straight to the fallback below, so an interstitial on a portrait screen takes the _3x4
    // prefab. The record's AdEntry must therefore be filled in before it gets here.
    if (AdExtensions::AdType(record->AdEntry) == AdConfig::AdType::HubButton) {
        prefab = Engine::Resources::Load<TavixNetworkHubMoreTavix>(
            Engine::Format(pattern, Engine::EnumName(TavixNetworkHardwareSettings::PlayerAspect())));
    }
    // The fallback also serves hub button ads whose aspect has no prefab of its own.
    if (!prefab)
        prefab = Engine::Resources::Load<TavixNetworkHubMoreTavix>(Engine::Format(pattern, portrait ? "_3x4" : "_4x3"));
    if (!prefab) {
        Engine::Log::Error("The hub's popup is missing: {}", Engine::Format(pattern, portrait ? "_3x4" : "_4x3"));
        return;
    }
    m_TavixNetworkHubMoreTavix = Engine::Instantiate(prefab);
    m_TavixNetworkHubMoreTavix->OnAdCacheSucceeded.Add(this, [this] { OnAdCacheSucceeded(); });
    m_TavixNetworkHubMoreTavix->OnAdCacheFailed.Add(this, [this] { OnAdCacheFailed(); });
    m_TavixNetworkHubMoreTavix->OnAdDismissed.Add(this, [this] { OnAdDismissed(); });
    m_TavixNetworkHubMoreTavix->OnAdDisplayed.Add(this, [this] { OnAdDisplayed(); });
    m_TavixNetworkHubMoreTavix->OnDownloadTapped.Add(this,
                                                     [this](const IconMetadata& icon) { OnDownloadTapped(icon); });
}

// Builds a fresh popup and starts caching the record in it. The callback is stored before the
// popup starts, so a result raised during that call still reaches the new caller.
void TavixNetworkHubMoreTavixAdService::Cache(StatusCallback callback, const std::shared_ptr<CachedAd>& record) {
    SetupHubPopup(record);
    m_Callback = std::move(callback);
    // Keeps the first layout name until the popup is dismissed. IsCached looks only at whether a
    // name is present, so a record without a layout never sets it.
    if (!m_CachedLayout && record->Layout) m_CachedLayout = record->Layout->Name();
    // Without a popup no event would ever arrive, so the failure is reported here and the caller
    // isn't left waiting.
    if (!m_TavixNetworkHubMoreTavix) return Report(HubStatus::AD_CACHE_FAILED);
    m_TavixNetworkHubMoreTavix->Cache(record);
}

// Expects a popup from an earlier Cache. With none, the callback is replaced but nothing is shown
// and no status is sent.
void TavixNetworkHubMoreTavixAdService::Show(StatusCallback callback, const std::shared_ptr<CachedAd>& record) {
    m_Callback = std::move(callback);
    if (m_TavixNetworkHubMoreTavix) m_TavixNetworkHubMoreTavix->Show(record);
}

// Needs a live popup, a remembered layout name and the popup's own agreement for this record.
// Dismissal clears the first two, so an ad that has been shown must be cached again.
bool TavixNetworkHubMoreTavixAdService::IsCached(const std::shared_ptr<CachedAd>& record) const {
    return m_TavixNetworkHubMoreTavix && m_CachedLayout && m_TavixNetworkHubMoreTavix->IsCached(record);
}

void TavixNetworkHubMoreTavixAdService::EnableTouches() {
    if (m_TavixNetworkHubMoreTavix) m_TavixNetworkHubMoreTavix->EnableTouches();
}

void TavixNetworkHubMoreTavixAdService::DisableTouches() {
    if (m_TavixNetworkHubMoreTavix) m_TavixNetworkHubMoreTavix->DisableTouches();
}

void TavixNetworkHubMoreTavixAdService::OnAdDisplayed() {
    m_MoreTavixIsShowing = true;
    Report(HubStatus::AD_DISPLAYED);
}

void TavixNetworkHubMoreTavixAdService::OnAdCacheSucceeded() {
    Report(HubStatus::AD_CACHE_SUCCESS);
}

void TavixNetworkHubMoreTavixAdService::OnAdCacheFailed() {
    Report(HubStatus::AD_CACHE_FAILED);
}

// Touches go off before the handlers run, which stops a second tap while the first is being dealt
// with. The order matters: the service may turn touches on again inside ButtonTapped, and
// disabling them afterwards would undo that and leave the popup dead.
void TavixNetworkHubMoreTavixAdService::OnDownloadTapped(const IconMetadata& icon) {
    DisableTouches();
    ButtonTapped(icon);
}

// The showing flag and layout are reset first, so AdDismissed handlers already see the popup as
// closed and uncached. The popup object itself is destroyed only after they have run.
void TavixNetworkHubMoreTavixAdService::OnAdDismissed() {
    m_MoreTavixIsShowing = false;
    m_CachedLayout.reset();
    AdDismissed();
    UnLoadPopup();
}

// ---- The service

TavixNetworkHubAdService::TavixNetworkHubAdService() {
    Hub& hub = HubState();
    hub.exists = true;
    TavixNetworkContentProvider::RequiresCachedAssetCleanup();
    // The configuration lives in app state and outlasts the service, since the destructor only
    // unsubscribes from it.
    if (!hub.configuration) {
        hub.configuration = Configurations::DynamicConfiguration::Create<TavixNetworkHubCampaignConfiguration>();
        // Subscribed before Load, so a response raised during that call isn't missed.
        hub.configuration->ServerResponseReceived.Add(
            this, [this](Configurations::DynamicConfiguration& c) { OnServerResponseReceived(c); });
        hub.configuration->Load();
    }
    hub.moreTavix = std::make_unique<TavixNetworkHubMoreTavixAdService>();
}

// Removes the response handler, which captures this, and destroys the popup loader. The
// configuration and any cached records stay in the shared state.
TavixNetworkHubAdService::~TavixNetworkHubAdService() {
    Hub& hub = HubState();
    if (hub.configuration) hub.configuration->ServerResponseReceived.RemoveAll(this);
    hub.moreTavix.reset();
    hub.exists = false;
}

bool TavixNetworkHubAdService::Exists() {
    return HubState().exists;
}
Engine::Event<>& TavixNetworkHubAdService::OnIntialized() {
    return HubState().onInitialized;
}
Engine::Event<HubStatus>& TavixNetworkHubAdService::HubAdStatusUpdated() {
    return HubState().statusUpdated;
}
Engine::Event<>& TavixNetworkHubAdService::OnAgeGateSuccess() {
    return HubState().onGateSuccess;
}
Engine::Event<>& TavixNetworkHubAdService::OnAgeGateClosed() {
    return HubState().onGateClosed;
}
bool TavixNetworkHubAdService::SuppressExitGate() {
    return HubState().suppressExitGate;
}
void TavixNetworkHubAdService::SetSuppressExitGate(bool suppress) {
    HubState().suppressExitGate = suppress;
}
TavixNetworkHubCampaignConfiguration* TavixNetworkHubAdService::Configuration() {
    return HubState().configuration.Get();
}
TavixNetworkHubMoreTavixAdService* TavixNetworkHubAdService::MoreTavixAdService() {
    return HubState().moreTavix.get();
}
std::shared_ptr<CachedAd> TavixNetworkHubAdService::InterstitialRecord() {
    return HubState().interstitial;
}
const Engine::Table& TavixNetworkHubAdService::StoreParameters() {
    return HubState().storeParameters;
}

// Turns the campaigns into a list of distinct apps, then fetches the assets the popup needs and
// names those that must survive the cache cleanup. Two campaigns listing A, B and B, C give the
// apps A, B and C.
void TavixNetworkHubAdService::OnServerResponseReceived(Configurations::DynamicConfiguration&) {
    Hub& hub = HubState();
    if (!hub.configuration) return;
    std::vector<std::shared_ptr<AppMetadata>> apps;
    for (const LocationEntry& campaign : hub.configuration->Locations()) {
        if (!campaign.Apps) continue;
        for (const std::string& code : *campaign.Apps) {
            const auto app = TavixNetworkCreativesConfiguration::GetAppMetadata(code);
            // Codes without metadata are skipped. Duplicates are found by comparing pointers, so
            // this depends on the same code returning the same metadata object.
            if (app && std::find(apps.begin(), apps.end(), app) == apps.end()) apps.push_back(app);
        }
    }
    // The two lists differ on purpose: icons, screenshots and logos are fetched now, while videos,
    // banners and images are only kept if they are already cached. Whatever is downloaded is also
    // in the keep list, so the cleanup doesn't remove it.
    std::vector<std::string> download, keep;
    for (const auto& app : apps) {
        URIExtensions::BuildAssetURI(app->IconURIInfo, download);
        URIExtensions::BuildAssetURI(app->ScreenshotURIInfo, download);
        URIExtensions::BuildAssetURI(app->LogoURIInfo, download);
        for (const auto* kind : {&app->IconURIInfo, &app->ScreenshotURIInfo, &app->LogoURIInfo, &app->VideoURIInfo,
                                 &app->BannerURIInfo, &app->ImageURIInfo})
            URIExtensions::BuildAssetURI(*kind, keep);
    }
    if (!keep.empty()) TavixNetworkContentProvider::QueueCachedAssetsCleanup(&keep);
    // Completion of this download raises the event on which the wrapper finishes its
    // initialization.
    if (!download.empty())
        TavixNetworkContentProvider::Download(
            &download, [] { OnDownloadComplete(); }, false);
}

void TavixNetworkHubAdService::OnDownloadComplete() {
    HubState().onInitialized();
}

// Finds the first campaign serving the entry's location. Nothing is written when none matches, and
// Load takes the unset request as its sign to stop.
void TavixNetworkHubAdService::SetCurrentRequest(const AdConfig::AdEntry& entry, CachedAd& cachedAd) {
    Hub& hub = HubState();
    if (!hub.configuration) return;
    // Any location whose name contains the hub button's name is reduced to that name alone, so hub
    // buttons in different places share one campaign.
    const std::string name = Engine::Strings::Contains(entry.Location, HUB_BUTTON_LOCATION_NAME)
                                 ? std::string(HUB_BUTTON_LOCATION_NAME)
                                 : entry.Location;
    for (LocationEntry& campaign : hub.configuration->Locations()) {
        if (campaign.Serves(name)) {
            // This points into the configuration's own list and is not a copy, so the record
            // depends on that list staying in place.
            cachedAd.CurrentServingRequest = &campaign;
            return;
        }
    }
}

// Fills one slot: new record, campaign, app, layout, then caching. The slot is passed by reference
// and its old record is dropped at once, even if the new load goes no further.
void TavixNetworkHubAdService::Load(std::shared_ptr<CachedAd>& record, const AdConfig::AdEntry& entry,
                                    bool isHubButton) {
    Hub& hub = HubState();
    record = std::make_shared<CachedAd>();
    SetCurrentRequest(entry, *record);
    if (!record->CurrentServingRequest) return;
    // Checked before GetApp, which needs an app to choose from. The failure is reported here
    // because the popup loader never gets involved.
    if (record->CurrentServingRequest->AppCount() == 0) {
        HubAdStatusUpdated()(HubStatus::AD_CACHE_FAILED);
        return;
    }
    record->App = TavixNetworkHubCampaignConfiguration::GetAppMetadata(record->CurrentServingRequest->GetApp());
    record->AdEntry = entry;
    if (!isHubButton && TavixNetworkHubWrapper::HubTrigger() != eHubTrigger::HUB_BUTTON_TAPPED)
        UserActivity::AddToHubTelemery("button_animation", "Automatic");
    // The layout is drawn at random from those allowed for the entry and ad type. If its type has
    // no definition, Layout stays empty, and such a record is neither reported as cached nor
    // played.
    const eLayout layout = hub.moreTavix->GetRandomLayout(entry, AdExtensions::AdType(entry));
    if (const auto* found = TavixNetworkHubMoreTavixAdService::LayoutConfiguration().GetLayoutFromType(layout))
        record->Layout = *found;
    // A status raised while caching can make a handler clear the slot that record refers to. This
    // second owner keeps the ad alive until Cache returns.
    const std::shared_ptr<CachedAd> loading = record;
    hub.moreTavix->Cache([](HubStatus status) { HubAdStatusUpdated()(status); }, loading);
}

void TavixNetworkHubAdService::CacheInterstitialAd(const AdConfig::AdEntry& entry) {
    Load(HubState().interstitial, entry, false);
}

void TavixNetworkHubAdService::CacheHubButtonAd(const AdConfig::AdEntry& entry) {
    Load(HubState().hubButton, entry, true);
}

namespace {
// More than a query: it rewrites the record's entry, and a negative answer empties the slot. Call
// it only with the entry that is about to be shown, and load again after a false.
bool IsCachedFor(std::shared_ptr<CachedAd>& record, const AdConfig::AdEntry& entry) {
    Hub& hub = HubState();
    if (!record || !record->CurrentServingRequest) {
        record.reset();
        return false;
    }
    // The gate flag and entry point are later read from the record, so it must carry the entry now
    // being asked about, not the one it was loaded with.
    record->AdEntry = entry;
    const bool loaded =
        hub.moreTavix && hub.moreTavix->IsCached(record) && record->Layout &&
        TavixNetworkHubLayoutConfiguration::IsValidLayout(record->Layout->Name(), AdExtensions::AdType(entry));
    if (!loaded) record.reset();
    return loaded;
}
}  // namespace

bool TavixNetworkHubAdService::IsInterstitialAdCached(const AdConfig::AdEntry& entry) {
    return IsCachedFor(HubState().interstitial, entry);
}

bool TavixNetworkHubAdService::IsHubButtonAdCached(const AdConfig::AdEntry& entry) {
    return IsCachedFor(HubState().hubButton, entry);
}

// Caches the record again before showing it. The loader holds only one popup, and the last Cache
// may have been for the hub button's ad, so this makes the popup match the interstitial. The local
// pointer keeps the record alive if a status handler clears the slot meanwhile.
void TavixNetworkHubAdService::PlayInterstitialAd() {
    Hub& hub = HubState();
    const std::shared_ptr<CachedAd> record = hub.interstitial;
    if (!record || !record->Layout || !hub.moreTavix) return;
    UserActivity::AddToHubTelemery("hub_type", Engine::EnumName(record->Layout->Name()));
    const auto report = [](HubStatus status) { HubAdStatusUpdated()(status); };
    hub.moreTavix->Cache(report, record);
    hub.moreTavix->Show(report, record);
    // Old handlers are removed first, whichever Play method added them. Otherwise one tap could be
    // handled twice, or be credited to the other kind of ad.
    hub.moreTavix->ButtonTapped.RemoveAll(&hub);
    hub.moreTavix->AdDismissed.RemoveAll(&hub);
    hub.moreTavix->ButtonTapped.Add(&hub, [](const IconMetadata& icon) { OnInterstitialAdTapped(icon); });
    hub.moreTavix->AdDismissed.Add(&hub, [] { OnInterstitialAdDismissed(); });
}

// Shows the popup as CacheHubButtonAd left it, without caching again, and routes taps and
// dismissal to the hub button's handlers.
void TavixNetworkHubAdService::PlayHubButtonAd() {
    Hub& hub = HubState();
    const std::shared_ptr<CachedAd> record = hub.hubButton;
    if (!record || !record->Layout || !hub.moreTavix) return;
    UserActivity::AddToHubTelemery("hub_type", Engine::EnumName(record->Layout->Name()));
    hub.moreTavix->Show([](HubStatus status) { HubAdStatusUpdated()(status); }, record);
    hub.moreTavix->ButtonTapped.RemoveAll(&hub);
    hub.moreTavix->AdDismissed.RemoveAll(&hub);
    hub.moreTavix->ButtonTapped.Add(&hub, [](const IconMetadata& icon) { OnHubButtonAdTapped(icon); });
    hub.moreTavix->AdDismissed.Add(&hub, [] { OnHubButtonAdDismissed(); });
}

void TavixNetworkHubAdService::OnInterstitialAdTapped(const IconMetadata& icon) {
    const auto record = HubState().interstitial;
    // The loader switched touches off before reporting the tap, so leaving early has to switch
    // them on again.
    if (!record) return EnabledHubTouches();
    // Stored before OnDownloadButtonFired, which takes the gate's picture and the store key from
    // it.
    record->TappedIcon = icon;
    UserActivity::AddToHubTelemery("app_postion", std::to_string(icon.AppPosition));
    OnDownloadButtonFired(record);
}

void TavixNetworkHubAdService::OnHubButtonAdTapped(const IconMetadata& icon) {
    const auto record = HubState().hubButton;
    if (!record) return EnabledHubTouches();
    record->TappedIcon = icon;
    UserActivity::AddToHubTelemery("app_postion", std::to_string(icon.AppPosition));
    // Hub button taps also have their position recorded separately; interstitial taps don't.
    UserActivity::AddHubButtonAppTappedPosition(icon.AppPosition);
    OnDownloadButtonFired(record);
}

namespace {
std::string TappedAppTitle(const CachedAd& cachedAd) {
    // The gate names the app whose icon it shows: the tapped one, which is not always the campaign's own app.
    const auto tapped = TavixNetworkCreativesConfiguration::GetAppMetadata(cachedAd.TappedIcon.AppAcronym);
    if (tapped) return tapped->EndCardText;
    // The campaign's app may stand in only when it is the very app that was tapped. Otherwise the
    // title is empty, so the gate never names a different app from the one in the picture.
    return cachedAd.App && cachedAd.App->Name == cachedAd.TappedIcon.AppAcronym ? cachedAd.App->EndCardText
                                                                                : std::string();
}
}  // namespace

// Decides what a tap leads to. Without a required gate, the store opens at once. With one, the
// store waits for AgeGateClosed, and if the gate can't open, touches return but the store stays
// shut. A tap while a gate is already open changes only the counter and telemetry.
void TavixNetworkHubAdService::OnDownloadButtonFired(const std::shared_ptr<CachedAd>& cachedAd) {
    Hub& hub = HubState();
    ++cachedAd->NbDownloadTapped;
    UserActivity::TapCTATNHub();
    const auto touches = TouchManager::IsInstanceNull() ? nullptr : TouchManager::Instance();
    if (cachedAd->AdEntry.ShowExitGate && !hub.suppressExitGate) {
        // The gate shows the tapped icon, so it isn't opened until that icon's texture is
        // available.
        if (!hub.isGateOpen && cachedAd->TappedIcon.IconTexture) {
            UserActivity::AddToHubTelemery("app_name", cachedAd->TappedIcon.AppAcronym);
            AgeGateTelemetry::AddProperty(AgeGateTelemetry::AppName, cachedAd->TappedIcon.AppAcronym);
            hub.ageGate = std::make_unique<TavixNetworkHubAgeGate>();
            // Both are set before Show, since the result callback reads and changes them. The
            // lines after a failed Show undo them.
            hub.isGateOpen = true;
            hub.current = cachedAd;
            const bool opened = hub.ageGate->Show(
                cachedAd, {&hub, [](AgeGate::eResult result) { AgeGateClosed(static_cast<int>(result)); }},
                cachedAd->TappedIcon.IconTexture, TappedAppTitle(*cachedAd));
            if (opened) {
                // Touches stay off behind the open gate; AgeGateClosed turns them on again
                // whatever the result.
                if (touches) touches->SetIsHandlingTouches(false);
                return;
            }
            hub.ageGate.reset();
            hub.isGateOpen = false;
            hub.current.reset();
        }
        // No gate opened: the popup must answer touches again, or it and its close button stay dead.
        if (!hub.isGateOpen) {
            if (touches) touches->SetIsHandlingTouches(true);
            EnabledHubTouches();
        }
        // Reached whether or not a gate opened, so a required gate is never bypassed just because
        // it could not be shown.
        return;
    }
    if (touches) touches->SetIsHandlingTouches(true);
    EnabledHubTouches();
    OpenProductStorePage(cachedAd, eStoreLoading::OPEN_STORE);
}

// Takes the gate's result, where 0 means passed. Touches and the open flag are restored before any
// event is raised, so subscribers find the popup usable and may start a new tap.
void TavixNetworkHubAdService::AgeGateClosed(int result) {
    Hub& hub = HubState();
    if (!TouchManager::IsInstanceNull()) TouchManager::Instance()->SetIsHandlingTouches(true);
    EnabledHubTouches();
    hub.isGateOpen = false;
    if (result == 0) {
        // Opens the store for the first record present: the one the gate was opened for, else the
        // interstitial, else the hub button's. The braces hold copies of the pointers, so the
        // record survives when OpenProductStorePage resets hub.current.
        for (const auto& record : {hub.current, hub.interstitial, hub.hubButton}) {
            if (!record) continue;
            OpenProductStorePage(record, eStoreLoading::OPEN_STORE);
            break;
        }
        hub.onGateSuccess();
    } else {
        hub.onGateClosed();
    }
}

// Builds the campaign parameters for the visit, then opens the app's own address or asks the
// distributor for a product page. Parameters are cleared first, so nothing from an earlier visit
// is mixed in.
void TavixNetworkHubAdService::OpenProductStorePage(const std::shared_ptr<CachedAd>& cachedAd, eStoreLoading loadType) {
    Hub& hub = HubState();
    if (!cachedAd) return;
    // Every layout except LargeIcons counts as a popup, including a record with no layout at all.
    const bool isPopup = !cachedAd->Layout || cachedAd->Layout->Name() != eLayout::LargeIcons;
    const std::string source = isPopup ? "HubInterstitial" : "Hub";
    const std::string shortForm = isPopup ? "Int" : "But";
    const std::string promotionType = UserActivity::GetValueForKey("cross_promo_type");
    hub.storeParameters.Clear();
    const auto configuration = TavixNetworkService::Configuration();
    std::string prefix = configuration ? configuration->CampaignTokenPrefix() : std::string("TN");
    const bool hasUrl = cachedAd->App && !cachedAd->App->Url.empty();
    // Marks campaigns that lead to a direct address: a prefix of TN becomes DD, while the rest of
    // the prefix is kept.
    if (hasUrl) prefix = Engine::Strings::Replace(prefix, "TN", "DD");
    // For example, prefix TN, tiers printing as 1 and 3, promotion type icon, a popup layout and
    // entry point home give TN_1_3_icon_Int_home.
    const std::string token = Engine::Format(
        Engine::Culture::Invariant(), "{0}_{1}_{2}_{3}_{4}_{5}", prefix, TavixNetworkUser::PlayerTierByLocale(),
        TavixNetworkUser::PlayerSpendingTier(), promotionType, shortForm, cachedAd->AdEntry.EntryPoint);
    hub.storeParameters.Set("utm_campaign", token);
    hub.storeParameters.Set("utm_medium", promotionType);
    hub.storeParameters.Set("utm_source", source);
    // Preloading shows the player nothing, so it isn't counted as a store prompt.
    if (loadType != eStoreLoading::PRELOAD_STORE) UserActivity::PromptStore(token);
    if (hasUrl) return OpenExternalURL(cachedAd->App->Url);
    IAppDistributor* distributor = TavixNetworkService::Distributer();
    // The key belongs to the tapped icon, since the popup can show apps other than the campaign's
    // own. An empty key means there is no page to ask for.
    const std::string& storeKey = cachedAd->TappedIcon.StoreKey;
    if (!distributor || storeKey.empty()) return;
    switch (loadType) {
        // Returns instead of breaking, so hub.current is kept for the opening that follows. The
        // other two cases end the visit and release it below.
        case eStoreLoading::PRELOAD_STORE: distributor->PreloadProductPage(&storeKey, &hub.storeParameters); return;
        case eStoreLoading::OPEN_STORE: distributor->OpenProductPage(&storeKey, &hub.storeParameters); break;
        case eStoreLoading::OPEN_PRELOADED_STORE:
            distributor->OpenPreloadedProductPage(&storeKey, &hub.storeParameters);
            break;
    }
    hub.current.reset();
}

void TavixNetworkHubAdService::OpenExternalURL(const std::string& url) {
    Tavix::NativeUtilities::Utils::OpenUrl(url);
}

void TavixNetworkHubAdService::EnabledHubTouches() {
    if (auto* loader = MoreTavixAdService()) loader->EnableTouches();
}

void TavixNetworkHubAdService::DisableTouches() {
    if (auto* loader = MoreTavixAdService()) loader->DisableTouches();
}

bool TavixNetworkHubAdService::MoreTavixHubIsShowing() {
    return MoreTavixAdService() && MoreTavixAdService()->MoreTavixIsShowing();
}

// Winds up the showing in a fixed order. The tap count is read and AD_DISMISSED sent while the
// record still exists; only then is the slot cleared, and unused assets are unloaded last, when
// the record no longer holds its textures.
void TavixNetworkHubAdService::OnInterstitialAdDismissed() {
    Hub& hub = HubState();
    hub.suppressExitGate = false;
    if (hub.interstitial)
        UserActivity::AddToHubTelemery("nb_download_tapped", std::to_string(hub.interstitial->NbDownloadTapped));
    if (hub.moreTavix) {
        hub.moreTavix->ButtonTapped.RemoveAll(&hub);
        hub.moreTavix->AdDismissed.RemoveAll(&hub);
    }
    UserActivity::SetCDNAnalytics(MoreTavixView::LastDownloadRequest().get());
    // A gate left open over a dismissed popup is closed through the flow.
    if (hub.isGateOpen && !FlowManager::IsInstanceNull()) FlowManager::Instance()->TriggerAction("CLOSE");
    HubAdStatusUpdated()(HubStatus::AD_DISMISSED);
    ClearInterstitialAdCache();
    Engine::Resources::UnloadUnusedAssets();
}

// Follows the same order as the interstitial's dismissal, and also tells the button manager when
// it was the player's tap that opened the hub.
void TavixNetworkHubAdService::OnHubButtonAdDismissed() {
    Hub& hub = HubState();
    hub.suppressExitGate = false;
    if (hub.hubButton)
        UserActivity::AddToHubTelemery("nb_download_tapped", std::to_string(hub.hubButton->NbDownloadTapped));
    if (hub.moreTavix) {
        hub.moreTavix->ButtonTapped.RemoveAll(&hub);
        hub.moreTavix->AdDismissed.RemoveAll(&hub);
    }
    if (hub.isGateOpen && !FlowManager::IsInstanceNull()) FlowManager::Instance()->TriggerAction("CLOSE");
    HubAdStatusUpdated()(HubStatus::AD_DISMISSED);
    if (TavixNetworkHubWrapper::HubTrigger() == eHubTrigger::HUB_BUTTON_TAPPED) {
        // Reset before the manager is called, so its callback, and any load it starts, no longer
        // sees the tap as pending.
        TavixNetworkHubWrapper::SetHubTrigger(eHubTrigger::NONE);
        if (!TavixNetworkHubButtonManager::IsInstanceNull())
            TavixNetworkHubButtonManager::Instance()->TavixNetworkHubButtonFinishedCallback();
    }
    ClearHubButtonAdCache();
    Engine::Resources::UnloadUnusedAssets();
}

void TavixNetworkHubAdService::Clear(std::shared_ptr<CachedAd>& record) {
    // The record's textures are owned by it and go with it. The subscribers of HubAdStatusUpdated stay: a handler
    // that is still working must hear the rest of its list, and each handler leaves the list when it is disabled.
    record.reset();
}

void TavixNetworkHubAdService::ClearInterstitialAdCache() {
    Clear(HubState().interstitial);
}

void TavixNetworkHubAdService::ClearHubButtonAdCache() {
    Clear(HubState().hubButton);
}

// ---- The handler

void TavixNetworkHubAdHandler::OnEnable() {
    AdHandler::OnEnable();
    // Removing first leaves exactly one subscription even if the handler is enabled twice in a
    // row, so a status isn't processed twice.
    TavixNetworkHubAdService::HubAdStatusUpdated().RemoveAll(this);
    TavixNetworkHubAdService::HubAdStatusUpdated().Add(this, [this](HubStatus status) { OnAdStatusReceived(status); });
}

void TavixNetworkHubAdHandler::OnDisable() {
    TavixNetworkHubAdService::HubAdStatusUpdated().RemoveAll(this);
    AdHandler::OnDisable();
}

void TavixNetworkHubAdHandler::LoadInterstitialAd(const std::string& id) {
    AdHandler::LoadInterstitialAd(id);
    TavixNetworkHubAdService::CacheInterstitialAd(m_AdBeingProcessed);
}

// Goes to the interstitial slot, so a loaded video replaces a cached interstitial and the other
// way round.
void TavixNetworkHubAdHandler::LoadVideoAd(const std::string& id) {
    AdHandler::LoadVideoAd(id);
    TavixNetworkHubAdService::CacheInterstitialAd(m_AdBeingProcessed);
}

void TavixNetworkHubAdHandler::LoadHubButtonAd(const std::string& id) {
    AdHandler::LoadHubButtonAd(id);
    TavixNetworkHubAdService::CacheHubButtonAd(m_AdBeingProcessed);
}

// Plays the slot matching the ad type. Anything but a hub button is marked as automatic before it
// plays, so the trigger no longer carries an earlier button tap.
void TavixNetworkHubAdHandler::CallService() {
    AdHandler::CallService();
    if (m_AdType == AdConfig::AdType::HubButton) {
        UserActivity::AddToHubTelemery("open_reason", "Player");
        TavixNetworkHubAdService::PlayHubButtonAd();
        return;
    }
    TavixNetworkHubWrapper::SetHubTrigger(eHubTrigger::AUTOMATIC);
    UserActivity::AddToHubTelemery("open_reason", "Automatic");
    UserActivity::AddToHubTelemery("icon_button_tapped", "Automatic");
    TavixNetworkHubAdService::PlayInterstitialAd();
}

void TavixNetworkHubAdHandler::OnCallbackReceived(AdStatusListener& listener) {
    // Read before the base class handles the listener, so the test below uses the status that was
    // delivered.
    const HubStatus status = listener.GetStatus();
    AdHandler::OnCallbackReceived(listener);
    // After a timeout the record is dropped from its slot, so an ad that finishes late isn't
    // offered as cached.
    if (status != HubStatus::AD_CACHE_TIME_OUT) return;
    if (m_AdType == AdConfig::AdType::HubButton)
        TavixNetworkHubAdService::ClearHubButtonAdCache();
    else
        TavixNetworkHubAdService::ClearInterstitialAdCache();
}

// Translates the service's shared statuses into this handler's answers. The ad is described by
// m_AdBeingProcessed and m_AdType, not by the status, which carries no record.
void TavixNetworkHubAdHandler::OnAdStatusReceived(HubStatus status) {
    if (IsDestroyed()) return;
    const AdConfig::AdEntry& entry = m_AdBeingProcessed;
    switch (status) {
        case HubStatus::AD_DISPLAYED:
            UserActivity::AddToHubTelemery("entry_point", entry.EntryPoint);
            // Leaves only the place name: a location of HubButtonShop is reported as Shop.
            UserActivity::AddToHubTelemery("entry_point_details",
                                           Engine::Strings::Replace(entry.Location, "HubButton", ""));
            PauseAudio(m_AdType);
            if (Listener()) Listener()->SendServiceStatus(HubStatus::AD_DISPLAYED);
            if (m_AdType == AdConfig::AdType::HubButton)
                UserActivity::OpenHub();
            else
                UserActivity::OpenInterstitial();
            break;
        case HubStatus::AD_DISMISSED: {
            // Audio comes back before the result is passed on, so whatever the game does next
            // starts with its sound restored.
            UnPauseAudio();
            const bool online = TavixInternetReachability::IsOnline();
            UserActivity::AddToHubTelemery("connection_status", online ? "online" : "offline");
            const bool wifi =
                online && TavixInternetReachability::Instance()->NetworkReachability() ==
                              TavixInternetReachability::eNetworkReachability::ReachableViaLocalAreaNetwork;
            UserActivity::AddToHubTelemery("connection_type", wifi ? "wifi" : "cellular");
            UserActivity::AddToHubTelemery("total_duration", Engine::Format("{0}", GetAdDuration()));
            if (m_AdType == AdConfig::AdType::HubButton)
                UserActivity::CloseHub();
            else
                UserActivity::CloseInterstitial();
            // Closing the hub counts as a successful showing but never grants a reward.
            AdShowSuccess(AdRewardInfo::eRewardResult::NONE);
            break;
        }
        case HubStatus::AD_CACHE_SUCCESS: CacheSuccess(""); break;
        case HubStatus::AD_CACHE_FAILED: CacheFailed(""); break;
        case HubStatus::AD_CLICKED_BY_USER:
            if (Listener()) Listener()->SendServiceStatus(HubStatus::AD_CLICKED_BY_USER);
            break;
        default: break;
    }
}

// Pauses only what is currently audible and notes each part in Hub, so UnPauseAudio won't start
// music that the player had muted. An interstitial leaves music and effects playing and pauses
// just the voiceover.
void TavixNetworkHubAdHandler::PauseAudio(AdConfig::AdType adType) {
    Hub& hub = HubState();
    if (!AudioManager::IsInstanceNull()) {
        const auto audio = AudioManager::Instance();
        if (adType != AdConfig::AdType::Interstitial) {
            if (!audio->IsMusicMuted()) {
                audio->PauseUIMusic();
                audio->PauseMusic();
                hub.musicPausedByAd = true;
            }
            if (!audio->IsSFXMuted()) {
                audio->PauseVOSFX();
                audio->PauseAllLoopingSFX();
                hub.sfxPausedByAd = true;
            }
        }
    }
    if (!Voiceovers::VoiceoverManager::IsInstanceNull()) {
        const auto voiceovers = Voiceovers::VoiceoverManager::Instance();
        if (!voiceovers->IsPaused()) {
            voiceovers->Pause();
            hub.voPausedByAd = true;
        }
    }
}

// Resumes just the parts flagged by PauseAudio. The flags are cleared even when a manager has
// gone, so a second call does nothing and old flags can't affect the next ad.
void TavixNetworkHubAdHandler::UnPauseAudio() {
    Hub& hub = HubState();
    if (!AudioManager::IsInstanceNull()) {
        const auto audio = AudioManager::Instance();
        if (hub.musicPausedByAd) {
            audio->PlayMusic();
            audio->PlayUIMusic();
        }
        if (hub.sfxPausedByAd) {
            audio->ResumeVOSFX();
            audio->ResumeAllLoopingSFX();
        }
    }
    if (hub.voPausedByAd && !Voiceovers::VoiceoverManager::IsInstanceNull())
        Voiceovers::VoiceoverManager::Instance()->Resume();
    hub.musicPausedByAd = hub.sfxPausedByAd = hub.voPausedByAd = false;
}

// ---- The wrapper

TavixNetworkHubWrapper::TavixNetworkHubWrapper() {
    m_Config = Configurations::DynamicConfiguration::Create<TavixNetworkHubConfiguration>();
}

void TavixNetworkHubWrapper::Load() {
    AdWrapper::RegisterService<TavixNetworkHubWrapper>(MODULE_KEY);
}

eHubTrigger TavixNetworkHubWrapper::HubTrigger() {
    return HubState().trigger;
}

void TavixNetworkHubWrapper::SetHubTrigger(eHubTrigger trigger) {
    HubState().trigger = trigger;
}

Engine::Ref<Tavix::Advertisements::AdWrapperConfiguration> TavixNetworkHubWrapper::GetWrapperConfiguration() {
    return m_Config.Get();
}

void TavixNetworkHubWrapper::Initialize() {
    AdWrapper::Initialize();
    // May be called repeatedly: it does nothing until the configuration is enabled and has come
    // from the server, and the flag then ensures the service is created once.
    if (m_IsAdFeaturesInitialized || !Configuration() || !Configuration()->Enabled() || !IsUpdatedFromServer()) return;
    m_IsAdFeaturesInitialized = true;
    // Subscribed before the service exists, because its constructor starts loading the
    // configuration, and the completion event could otherwise be missed.
    TavixNetworkHubAdService::OnIntialized().Add(this, [this] { OnSDKInitializeComplete(); });
    m_Service = std::make_shared<TavixNetworkHubAdService>();
    Tavix::Core::CoreServices::Set<TavixNetworkHubAdService>(m_Service);
}

// Unsubscribes first, since later server responses can raise the same event again while
// initialization must complete only once.
void TavixNetworkHubWrapper::OnSDKInitializeComplete() {
    TavixNetworkHubAdService::OnIntialized().RemoveAll(this);
    SetInitComplete();
}

// True when at least one enabled location has the type Reward; a missing configuration gives
// false.
bool TavixNetworkHubWrapper::IsAdsSDK() {
    if (!Configuration()) return false;
    for (const AdConfig::AdEntry& entry : Configuration()->Locations())
        if (entry.Enabled && entry.Type == "Reward") return true;
    return false;
}

void TavixNetworkHubWrapper::CreateInstance() {
    GetHandlerInstance<TavixNetworkHubAdHandler>();
    AdWrapper::CreateInstance();
}

// Like the two checks below, this passes through IsCachedFor, so a negative answer also discards
// the slot's record.
Tavix::Advertisements::AdWrapper::LoadStatus TavixNetworkHubWrapper::IsInterstitialLoaded(
    const AdConfig::AdEntry& entry) {
    return TavixNetworkHubAdService::IsInterstitialAdCached(entry);
}

// Checks the interstitial slot, matching LoadVideoAd, which caches there.
Tavix::Advertisements::AdWrapper::LoadStatus TavixNetworkHubWrapper::IsVideoAdLoaded(const AdConfig::AdEntry& entry) {
    return TavixNetworkHubAdService::IsInterstitialAdCached(entry);
}

Tavix::Advertisements::AdWrapper::LoadStatus TavixNetworkHubWrapper::IsHubButtonAdLoaded(
    const AdConfig::AdEntry& entry) {
    return TavixNetworkHubAdService::IsHubButtonAdCached(entry);
}

// ---- The module

void TavixNetworkHubInitializer::InitializeModule() {
    // Registration comes before the layer check and doesn't depend on it: a misplaced layer is
    // logged as an error, yet the module still reports success.
    TavixNetworkHubWrapper::Load();
    if (Engine::Layers::Find(HUB_LAYER_NAME) != HUB_LAYER_INDEX) {
        Engine::Log::Error(
            "\"{}\" can't be found at the correct position in your list of layers. Please add it at "
            "position 31.",
            HUB_LAYER_NAME);
    }
    OnSuccess();
}

// Follows the wrapper's state rather than OnSuccess, so it can still be false after
// InitializeModule has finished.
bool TavixNetworkHubInitializer::IsModuleInitialized() const {
    return Tavix::Advertisements::AdWrapper::IsInitialized<TavixNetworkHubWrapper>();
}

}  // namespace TavixStudios::TavixNetwork
