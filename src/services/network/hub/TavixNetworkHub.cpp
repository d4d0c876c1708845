#include "services/network/hub/TavixNetworkHub.h"

#include <algorithm>
#include <set>

#include "core/patterns/ServiceLocator.h"
#include "core/touch/TouchManager.h"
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
#include "platform/device/TavixInternetReachability.h"
#include "platform/localization/service/ILocalizationService.h"
#include "platform/native/Utils.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "services/advertising/wrappers/AdExtensions.h"
#include "services/network/button/TavixNetworkHubButton.h"
#include "services/network/core/TavixNetwork.h"
#include "services/network/distribution/AppDistribution.h"
#include "services/network/hub/MoreTavix.h"
#include "services/network/hub/TavixNetworkHubAgeGate.h"
#include "services/settings/agegate/AgeGateBuilder.h"
#include "services/settings/agegate/AgeGateTelemetry.h"
#include "telemetry/front/TavixTelemetry.h"
#include "ui/flow/screens/FlowManager.h"

namespace TavixStudios::TavixNetwork {

using Tavix::Advertisements::AdRewardInfo;

ENGINE_CLASS(TavixNetworkHubAdHandler, Tavix::Advertisements::AdHandler);
ENGINE_CLASS(TavixNetworkHubInitializer, Tavix::Initialization::ModuleInitializer<>);

namespace {

struct Hub : Engine::Tracked {
    bool exists = false;
    eHubTrigger trigger = eHubTrigger::NONE;
    Engine::Owned<TavixNetworkHubCampaignConfiguration> configuration;
    std::unique_ptr<TavixNetworkHubMoreTavixAdService> moreTavix;
    Engine::Table storeParameters;
    Engine::Event<> onInitialized;
    std::shared_ptr<CachedAd> interstitial;
    std::shared_ptr<CachedAd> hubButton;
    std::shared_ptr<CachedAd> current;
    Engine::Event<HubStatus> statusUpdated;
    bool isGateOpen = false;
    Engine::Event<> onGateSuccess;
    Engine::Event<> onGateClosed;
    std::unique_ptr<TavixNetworkHubAgeGate> ageGate;
    bool suppressExitGate = false;
    // What the hub paused, and resumes.
    bool musicPausedByAd = false;
    bool sfxPausedByAd = false;
    bool voPausedByAd = false;
};

Hub& HubState() {
    return Engine::AppState<Hub>();
}

struct Activity {
    std::map<std::string, std::string> hubTelemetry;
    std::pair<std::string, std::string> creativeTapped;
    std::vector<std::pair<std::string, std::string>> creativesDisplayed;
    std::vector<std::string> campaignTokens;
    std::vector<std::string> hubButtonPositions;
    int sessionInterstitialCount = 0;
};

Activity& ActivityState() {
    return Engine::AppState<Activity>();
}

std::string JoinOr(const std::vector<std::string>& pieces, const char* fallback) {
    return pieces.empty() ? std::string(fallback) : Engine::Strings::Join(pieces, ",");
}

}  // namespace

CachedAd::CachedAd() = default;
CachedAd::~CachedAd() = default;

// ---- Telemetry of a display

void UserActivity::AddToHubTelemery(const std::string& key, const std::string& value) {
    ActivityState().hubTelemetry[key] = value;
}

std::string UserActivity::GetValueForKey(const std::string& key) {
    const auto& facts = ActivityState().hubTelemetry;
    const auto found = facts.find(key);
    return found == facts.end() ? std::string() : found->second;
}

const std::map<std::string, std::string>& UserActivity::HubTelemetry() {
    return ActivityState().hubTelemetry;
}

void UserActivity::CreativesDisplayed(const std::string& name, const std::string& assetName, bool clear) {
    if (clear) ActivityState().creativesDisplayed.clear();
    ActivityState().creativesDisplayed.emplace_back(name, assetName);
}

void UserActivity::CreativesTapped(const std::string& name, const std::string& assetName) {
    ActivityState().creativeTapped = {name, assetName};
}

void UserActivity::PromptStore(const std::string& campaignToken) {
    ActivityState().campaignTokens.push_back(campaignToken);
}

void UserActivity::AddHubButtonAppTappedPosition(int position) {
    ActivityState().hubButtonPositions.push_back(std::to_string(position));
}

int UserActivity::SessionInterstitialCount() {
    return ActivityState().sessionInterstitialCount;
}

void UserActivity::SetCDNAnalytics(const CachedDownloadRequest* request) {
    if (!request) {
        // Nothing was downloaded for the display: it came from the game's own files.
        for (const char* key : {"KB_size", "KB_speed", "download_time", "response_time"}) AddToHubTelemery(key, "0");
        AddToHubTelemery("serving_info", "Local");
        AddToHubTelemery("loaded_from_cache", "True");
        return;
    }
    AddToHubTelemery("loaded_from_cache", request->LoadedFromCache ? "True" : "False");
    AddToHubTelemery("response_time", Engine::Format("{0}", request->ResponseTime));
    AddToHubTelemery("download_time", Engine::Format("{0}", request->DownloadTime));
    AddToHubTelemery("KB_size", std::to_string(request->KBsDownloaded));
    AddToHubTelemery("KB_speed", Engine::Format("{0}", request->DataTransferSpeed));
    AddToHubTelemery("serving_info", request->SeverInfo);
}

void UserActivity::LogWith(const char* eventName, const std::vector<std::string>& keys) {
    Engine::Table properties;
    for (const std::string& key : keys) {
        const std::string value = GetValueForKey(key);
        properties[key] = value.empty() ? std::string(UNKNOWN) : value;
    }
    TavixTelemetry::LogEvent(eventName, properties);
}

std::string UserActivity::RemoveCreativeFormat(const std::vector<std::string>& names) {
    std::vector<std::string> kept;
    for (const std::string& name : names) {
        std::vector<std::string> parts;
        for (const std::string& piece : Engine::Strings::Split(name, '_'))
            for (const std::string& part : Engine::Strings::Split(piece, '.')) parts.push_back(part);
        if (parts.size() < 4) continue;
        const std::string extension = parts.back();
        const std::string format = parts[parts.size() - 2];
        if (!extension.empty() && !format.empty()) {
            for (const std::string& removed : {extension, format})
                parts.erase(std::find(parts.begin(), parts.end(), removed));
            AddToHubTelemery("creative_format", Engine::Format("{0}.{1}", format, extension));
        }
        kept.push_back(Engine::Strings::Join(parts, "_"));
    }
    return Engine::Strings::Join(kept, ",");
}

void UserActivity::WriteDerivedFacts(bool removeFormat) {
    const Activity& activity = ActivityState();
    const std::string& tappedName = activity.creativeTapped.first;
    const std::string& tappedAsset = activity.creativeTapped.second;
    AddToHubTelemery("list_download_tapped", tappedName.empty() ? std::string(NO_TAP) : tappedName);
    int owned = 0;
    if (!tappedName.empty())
        if (TavixNetworkUser* user = TavixNetworkService::User())
            for (const std::string& app : Engine::Strings::Split(user->UserTelemetry().ListOfInstalledApps, ','))
                if (app == tappedName) ++owned;
    AddToHubTelemery("nb_icons_tapped_owned", std::to_string(owned));
    AddToHubTelemery("nb_icons_displayed", std::to_string(activity.creativesDisplayed.size()));
    std::vector<std::string> names, assets;
    for (const auto& [name, asset] : activity.creativesDisplayed) {
        names.push_back(name);
        assets.push_back(asset);
    }
    AddToHubTelemery("list_games_displayed", JoinOr(names, UNKNOWN));
    AddToHubTelemery("list_creatives_displayed", assets.empty() ? std::string(UNKNOWN)
                                                 : removeFormat ? RemoveCreativeFormat(assets)
                                                                : Engine::Strings::Join(assets, ","));
    AddToHubTelemery("list_creatives_tapped", tappedAsset.empty() ? std::string(NO_TAP)
                                              : removeFormat      ? RemoveCreativeFormat({tappedAsset})
                                                                  : tappedAsset);
}

void UserActivity::WriteCloseFacts() {
    const Activity& activity = ActivityState();
    AddToHubTelemery("campaign_name", JoinOr(activity.campaignTokens, NO_TAP));
    if (GetValueForKey("early_concept_response").empty()) AddToHubTelemery("early_concept_response", "N/A");
    AddToHubTelemery("position_number_session", std::to_string(activity.sessionInterstitialCount));
    AddToHubTelemery("position_game_tapped", JoinOr(activity.hubButtonPositions, NO_TAP));
    if (GetValueForKey("close_reason").empty()) AddToHubTelemery("close_reason", "Play");
}

void UserActivity::OpenInterstitial() {
    ++ActivityState().sessionInterstitialCount;
    AddToHubTelemery("nb_icons_displayed", std::to_string(ActivityState().creativesDisplayed.size()));
    LogWith(OPEN_INTERSTITIAL_EVENT, {"open_reason", "icon_button_tapped", "nb_icons_displayed", "entry_point",
                                      "entry_point_details", "hub_type"});
}

void UserActivity::OpenHub() {
    AddToHubTelemery("nb_icons_displayed", std::to_string(ActivityState().creativesDisplayed.size()));
    LogWith(OPEN_HUB_EVENT, {"open_reason", "icon_button_tapped", "button_animation", "nb_icons_displayed",
                             "entry_point", "entry_point_details", "hub_type"});
}

void UserActivity::TapCTATNHub() {
    WriteDerivedFacts(false);
    LogWith(TAP_CTA_EVENT, {"open_reason", "icon_button_tapped", "entry_point", "hub_type", "app_name", "app_postion",
                            "list_download_tapped", "list_creatives_displayed", "list_creatives_tapped",
                            "list_games_displayed", "nb_icons_displayed", "nb_icons_tapped_owned", "button_animation"});
}

void UserActivity::ClearDisplay() {
    Activity& activity = ActivityState();
    activity.hubTelemetry.clear();
    activity.creativeTapped = {};
    activity.creativesDisplayed.clear();
    activity.campaignTokens.clear();
}

void UserActivity::CloseInterstitial() {
    WriteDerivedFacts(true);
    WriteCloseFacts();
    LogWith(CLOSE_INTERSTITIAL_EVENT, {"nb_icons_tapped_owned",
                                       "creative_format",
                                       "entry_point",
                                       "entry_point_details",
                                       "hub_type",
                                       "close_reason",
                                       "total_duration",
                                       "nb_download_tapped",
                                       "list_games_displayed",
                                       "list_creatives_displayed",
                                       "list_download_tapped",
                                       "list_creatives_tapped",
                                       "campaign_name",
                                       "connection_status",
                                       "connection_type",
                                       "position_number_session",
                                       "loaded_from_cache",
                                       "response_time",
                                       "download_time",
                                       "KB_size",
                                       "KB_speed",
                                       "serving_info"});
    ClearDisplay();
}

void UserActivity::CloseHub() {
    WriteDerivedFacts(false);
    WriteCloseFacts();
    LogWith(CLOSE_HUB_EVENT,
            {"nb_icons_tapped_owned", "icon_button_tapped", "button_animation", "entry_point", "entry_point_details",
             "hub_type", "close_reason", "total_duration", "nb_icons_displayed", "nb_download_tapped",
             "list_games_displayed", "list_creatives_displayed", "list_download_tapped", "list_creatives_tapped",
             "campaign_name", "position_game_tapped", "connection_status", "connection_type"});
    ClearDisplay();
    ActivityState().hubButtonPositions.clear();
}

// ---- The header picture

namespace {
struct HeaderRequestState {
    std::string m_HeaderUrl;
};

std::string& HeaderUrl() {
    return Engine::AppState<HeaderRequestState>().m_HeaderUrl;
}
}  // namespace

LocalizedHeaderRequest::~LocalizedHeaderRequest() {
    if (const auto localization = Tavix::Localization::Services::ILocalizationService::Find())
        localization->LocaleUpdated.RemoveAll(this);
}

void LocalizedHeaderRequest::Init() {
    if (const auto localization = Tavix::Localization::Services::ILocalizationService::Find())
        localization->LocaleUpdated.Add(this, [this](const auto&) { OnLocaleUpdated(); });
    CacheHeader();
}

void LocalizedHeaderRequest::OnLocaleUpdated() {
    CacheHeader();
}

std::string LocalizedHeaderRequest::HeaderLanguage() {
    const auto localization = Tavix::Localization::Services::ILocalizationService::Find();
    if (!localization || !localization->GetLocale()) return "EN";
    return Engine::Strings::ToUpper(localization->GetLocale()->GetLanguage().GetTag());
}

void LocalizedHeaderRequest::CacheHeader() {
    HeaderUrl() = URIExtensions::OnContentServer(
        TavixNetworkCreativesConfiguration::HubUIAssetPath() +
        Engine::Format(Engine::Culture::Invariant(), HEADER_FILE_NAME, HeaderLanguage()));
    if (HeaderUrl().empty()) return;
    const std::vector<std::string> uris{HeaderUrl()};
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

void TavixNetworkHubMoreTavixAdService::Report(HubStatus status) const {
    if (m_Callback) m_Callback(status);
}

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

void TavixNetworkHubMoreTavixAdService::SetupHubPopup(const std::shared_ptr<CachedAd>& record) {
    UnLoadPopup();
    const bool portrait = TavixNetworkHardwareSettings::IsPortrait();
    const char* pattern = portrait ? PORTRAIT_PLAYER_PATH : LANDSCAPE_PLAYER_PATH;
    Engine::Ref<TavixNetworkHubMoreTavix> prefab;
    if (AdExtensions::AdType(record->AdEntry) == AdConfig::AdType::HubButton) {
        prefab = Engine::Resources::Load<TavixNetworkHubMoreTavix>(
            Engine::Format(pattern, Engine::EnumName(TavixNetworkHardwareSettings::PlayerAspect())));
    }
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

void TavixNetworkHubMoreTavixAdService::Cache(StatusCallback callback, const std::shared_ptr<CachedAd>& record) {
    SetupHubPopup(record);
    m_Callback = std::move(callback);
    if (!m_CachedLayout && record->Layout) m_CachedLayout = record->Layout->Name();
    if (!m_TavixNetworkHubMoreTavix) return Report(HubStatus::AD_CACHE_FAILED);
    m_TavixNetworkHubMoreTavix->Cache(record);
}

void TavixNetworkHubMoreTavixAdService::Show(StatusCallback callback, const std::shared_ptr<CachedAd>& record) {
    m_Callback = std::move(callback);
    if (m_TavixNetworkHubMoreTavix) m_TavixNetworkHubMoreTavix->Show(record);
}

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

void TavixNetworkHubMoreTavixAdService::OnDownloadTapped(const IconMetadata& icon) {
    DisableTouches();
    ButtonTapped(icon);
}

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
    if (!hub.configuration) {
        hub.configuration = Configurations::DynamicConfiguration::Create<TavixNetworkHubCampaignConfiguration>();
        hub.configuration->ServerResponseReceived.Add(
            this, [this](Configurations::DynamicConfiguration& c) { OnServerResponseReceived(c); });
        hub.configuration->Load();
    }
    hub.moreTavix = std::make_unique<TavixNetworkHubMoreTavixAdService>();
}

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

void TavixNetworkHubAdService::OnServerResponseReceived(Configurations::DynamicConfiguration&) {
    Hub& hub = HubState();
    if (!hub.configuration) return;
    std::vector<std::shared_ptr<AppMetadata>> apps;
    for (const LocationEntry& campaign : hub.configuration->Locations()) {
        if (!campaign.Apps) continue;
        for (const std::string& code : *campaign.Apps) {
            const auto app = TavixNetworkCreativesConfiguration::GetAppMetadata(code);
            if (app && std::find(apps.begin(), apps.end(), app) == apps.end()) apps.push_back(app);
        }
    }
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
    if (!download.empty())
        TavixNetworkContentProvider::Download(
            &download, [] { OnDownloadComplete(); }, false);
}

void TavixNetworkHubAdService::OnDownloadComplete() {
    HubState().onInitialized();
}

void TavixNetworkHubAdService::SetCurrentRequest(const AdConfig::AdEntry& entry, CachedAd& cachedAd) {
    Hub& hub = HubState();
    if (!hub.configuration) return;
    const std::string name = Engine::Strings::Contains(entry.Location, HUB_BUTTON_LOCATION_NAME)
                                 ? std::string(HUB_BUTTON_LOCATION_NAME)
                                 : entry.Location;
    for (LocationEntry& campaign : hub.configuration->Locations()) {
        if (campaign.Serves(name)) {
            cachedAd.CurrentServingRequest = &campaign;
            return;
        }
    }
}

void TavixNetworkHubAdService::Load(std::shared_ptr<CachedAd>& record, const AdConfig::AdEntry& entry,
                                    bool isHubButton) {
    Hub& hub = HubState();
    record = std::make_shared<CachedAd>();
    SetCurrentRequest(entry, *record);
    if (!record->CurrentServingRequest) return;
    if (record->CurrentServingRequest->AppCount() == 0) {
        HubAdStatusUpdated()(HubStatus::AD_CACHE_FAILED);
        return;
    }
    record->App = TavixNetworkHubCampaignConfiguration::GetAppMetadata(record->CurrentServingRequest->GetApp());
    record->AdEntry = entry;
    if (!isHubButton && TavixNetworkHubWrapper::HubTrigger() != eHubTrigger::HUB_BUTTON_TAPPED)
        UserActivity::AddToHubTelemery("button_animation", "Automatic");
    const eLayout layout = hub.moreTavix->GetRandomLayout(entry, AdExtensions::AdType(entry));
    if (const auto* found = TavixNetworkHubMoreTavixAdService::LayoutConfiguration().GetLayoutFromType(layout))
        record->Layout = *found;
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
bool IsCachedFor(std::shared_ptr<CachedAd>& record, const AdConfig::AdEntry& entry) {
    Hub& hub = HubState();
    if (!record || !record->CurrentServingRequest) {
        record.reset();
        return false;
    }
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

void TavixNetworkHubAdService::PlayInterstitialAd() {
    Hub& hub = HubState();
    const std::shared_ptr<CachedAd> record = hub.interstitial;
    if (!record || !record->Layout || !hub.moreTavix) return;
    UserActivity::AddToHubTelemery("hub_type", Engine::EnumName(record->Layout->Name()));
    const auto report = [](HubStatus status) { HubAdStatusUpdated()(status); };
    hub.moreTavix->Cache(report, record);
    hub.moreTavix->Show(report, record);
    hub.moreTavix->ButtonTapped.RemoveAll(&hub);
    hub.moreTavix->AdDismissed.RemoveAll(&hub);
    hub.moreTavix->ButtonTapped.Add(&hub, [](const IconMetadata& icon) { OnInterstitialAdTapped(icon); });
    hub.moreTavix->AdDismissed.Add(&hub, [] { OnInterstitialAdDismissed(); });
}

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
    if (!record) return EnabledHubTouches();
    record->TappedIcon = icon;
    UserActivity::AddToHubTelemery("app_postion", std::to_string(icon.AppPosition));
    OnDownloadButtonFired(record);
}

void TavixNetworkHubAdService::OnHubButtonAdTapped(const IconMetadata& icon) {
    const auto record = HubState().hubButton;
    if (!record) return EnabledHubTouches();
    record->TappedIcon = icon;
    UserActivity::AddToHubTelemery("app_postion", std::to_string(icon.AppPosition));
    UserActivity::AddHubButtonAppTappedPosition(icon.AppPosition);
    OnDownloadButtonFired(record);
}

void TavixNetworkHubAdService::OnDownloadButtonFired(const std::shared_ptr<CachedAd>& cachedAd) {
    Hub& hub = HubState();
    ++cachedAd->NbDownloadTapped;
    UserActivity::TapCTATNHub();
    const auto touches = TouchManager::IsInstanceNull() ? nullptr : TouchManager::Instance();
    if (cachedAd->AdEntry.ShowExitGate && !hub.suppressExitGate) {
        if (!hub.isGateOpen && cachedAd->TappedIcon.IconTexture) {
            UserActivity::AddToHubTelemery("app_name", cachedAd->TappedIcon.AppAcronym);
            AgeGateTelemetry::AddProperty(AgeGateTelemetry::AppName, cachedAd->TappedIcon.AppAcronym);
            hub.ageGate = std::make_unique<TavixNetworkHubAgeGate>();
            hub.isGateOpen = true;
            hub.current = cachedAd;
            const bool opened = hub.ageGate->Show(
                cachedAd, {&hub, [](AgeGate::eResult result) { AgeGateClosed(static_cast<int>(result)); }},
                cachedAd->TappedIcon.IconTexture, cachedAd->App ? cachedAd->App->EndCardText : std::string());
            if (opened) {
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
        return;
    }
    if (touches) touches->SetIsHandlingTouches(true);
    EnabledHubTouches();
    OpenProductStorePage(cachedAd, eStoreLoading::OPEN_STORE);
}

void TavixNetworkHubAdService::AgeGateClosed(int result) {
    Hub& hub = HubState();
    if (!TouchManager::IsInstanceNull()) TouchManager::Instance()->SetIsHandlingTouches(true);
    EnabledHubTouches();
    hub.isGateOpen = false;
    if (result == 0) {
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

void TavixNetworkHubAdService::OpenProductStorePage(const std::shared_ptr<CachedAd>& cachedAd, eStoreLoading loadType) {
    Hub& hub = HubState();
    if (!cachedAd) return;
    const bool isPopup = !cachedAd->Layout || cachedAd->Layout->Name() != eLayout::LargeIcons;
    const std::string source = isPopup ? "HubInterstitial" : "Hub";
    const std::string shortForm = isPopup ? "Int" : "But";
    const std::string promotionType = UserActivity::GetValueForKey("cross_promo_type");
    hub.storeParameters.Clear();
    const auto configuration = TavixNetworkService::Configuration();
    std::string prefix = configuration ? configuration->CampaignTokenPrefix() : std::string("TN");
    const bool hasUrl = cachedAd->App && !cachedAd->App->Url.empty();
    if (hasUrl) prefix = Engine::Strings::Replace(prefix, "TN", "DD");
    const std::string token = Engine::Format(
        Engine::Culture::Invariant(), "{0}_{1}_{2}_{3}_{4}_{5}", prefix, TavixNetworkUser::PlayerTierByLocale(),
        TavixNetworkUser::PlayerSpendingTier(), promotionType, shortForm, cachedAd->AdEntry.EntryPoint);
    hub.storeParameters.Set("utm_campaign", token);
    hub.storeParameters.Set("utm_medium", promotionType);
    hub.storeParameters.Set("utm_source", source);
    if (loadType != eStoreLoading::PRELOAD_STORE) UserActivity::PromptStore(token);
    if (hasUrl) return OpenExternalURL(cachedAd->App->Url);
    IAppDistributor* distributor = TavixNetworkService::Distributer();
    const std::string& storeKey = cachedAd->TappedIcon.StoreKey;
    if (!distributor || storeKey.empty()) return;
    switch (loadType) {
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
    if (hub.isGateOpen && !FlowManager::IsInstanceNull()) FlowManager::Instance()->TriggerAction("CLOSE");
    HubAdStatusUpdated()(HubStatus::AD_DISMISSED);
    ClearInterstitialAdCache();
    Engine::Resources::UnloadUnusedAssets();
}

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

void TavixNetworkHubAdHandler::LoadVideoAd(const std::string& id) {
    AdHandler::LoadVideoAd(id);
    TavixNetworkHubAdService::CacheInterstitialAd(m_AdBeingProcessed);
}

void TavixNetworkHubAdHandler::LoadHubButtonAd(const std::string& id) {
    AdHandler::LoadHubButtonAd(id);
    TavixNetworkHubAdService::CacheHubButtonAd(m_AdBeingProcessed);
}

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
    const HubStatus status = listener.GetStatus();
    AdHandler::OnCallbackReceived(listener);
    if (status != HubStatus::AD_CACHE_TIME_OUT) return;
    if (m_AdType == AdConfig::AdType::HubButton)
        TavixNetworkHubAdService::ClearHubButtonAdCache();
    else
        TavixNetworkHubAdService::ClearInterstitialAdCache();
}

void TavixNetworkHubAdHandler::OnAdStatusReceived(HubStatus status) {
    if (IsDestroyed()) return;
    const AdConfig::AdEntry& entry = m_AdBeingProcessed;
    switch (status) {
        case HubStatus::AD_DISPLAYED:
            UserActivity::AddToHubTelemery("entry_point", entry.EntryPoint);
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
            UnPauseAudio();
            const bool online = !TavixInternetReachability::IsInstanceNull() &&
                                TavixInternetReachability::Instance()->IsInternetReachable();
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
            audio->PauseSFX();
            audio->PauseAllLoopingSFX();
            hub.sfxPausedByAd = true;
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

void TavixNetworkHubAdHandler::UnPauseAudio() {
    Hub& hub = HubState();
    if (!AudioManager::IsInstanceNull()) {
        const auto audio = AudioManager::Instance();
        if (hub.musicPausedByAd) {
            audio->PlayMusic();
            audio->PlayUIMusic();
        }
        if (hub.sfxPausedByAd) {
            audio->ResumeSFX();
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
    if (m_IsAdFeaturesInitialized || !Configuration() || !Configuration()->Enabled() || !IsUpdatedFromServer()) return;
    m_IsAdFeaturesInitialized = true;
    TavixNetworkHubAdService::OnIntialized().Add(this, [this] { OnSDKInitializeComplete(); });
    m_Service = std::make_shared<TavixNetworkHubAdService>();
    Tavix::Core::CoreServices::Set<TavixNetworkHubAdService>(m_Service);
}

void TavixNetworkHubWrapper::OnSDKInitializeComplete() {
    TavixNetworkHubAdService::OnIntialized().RemoveAll(this);
    SetInitComplete();
}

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

Tavix::Advertisements::AdWrapper::LoadStatus TavixNetworkHubWrapper::IsInterstitialLoaded(
    const AdConfig::AdEntry& entry) {
    return TavixNetworkHubAdService::IsInterstitialAdCached(entry);
}

Tavix::Advertisements::AdWrapper::LoadStatus TavixNetworkHubWrapper::IsVideoAdLoaded(const AdConfig::AdEntry& entry) {
    return TavixNetworkHubAdService::IsInterstitialAdCached(entry);
}

Tavix::Advertisements::AdWrapper::LoadStatus TavixNetworkHubWrapper::IsHubButtonAdLoaded(
    const AdConfig::AdEntry& entry) {
    return TavixNetworkHubAdService::IsHubButtonAdCached(entry);
}

// ---- The module

void TavixNetworkHubInitializer::InitializeModule() {
    TavixNetworkHubWrapper::Load();
    if (Engine::Layers::Find(HUB_LAYER_NAME) != HUB_LAYER_INDEX) {
        Engine::Log::Error(
            "\"{}\" can't be found at the correct position in your list of layers. Please add it at "
            "position 31.",
            HUB_LAYER_NAME);
    }
    OnSuccess();
}

bool TavixNetworkHubInitializer::IsModuleInitialized() const {
    return Tavix::Advertisements::AdWrapper::IsInitialized<TavixNetworkHubWrapper>();
}

}  // namespace TavixStudios::TavixNetwork
