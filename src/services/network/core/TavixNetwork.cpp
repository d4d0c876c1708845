/*
 * Starts the maker network for one run and keeps its record of the player. The initializer
 * registers the service, then calls LoadProfile and Initialize in that order, because Initialize
 * dereferences the user that LoadProfile creates. The document, the profile and the distributor
 * live in one app-wide Network that the static getters read, so those can return null early in
 * start-up. Profile changes happen in memory and reach the saves through SaveTelemetry. The
 * document comes through a dynamic configuration whose update refreshes the list of installed
 * apps, and the API request takes its address and key from it.
 */
#include "services/network/core/TavixNetwork.h"

#include "core/initialization/FrameworkSettings.h"
#include "core/logging/Detavix.h"
#include "core/patterns/ServiceLocator.h"
#include "core/time/DelayCall.h"
#include "core/web/TavixInternetReachability.h"
#include "engine/base/AppState.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/base/formats/Json.h"
#include "engine/base/formats/Uri.h"
#include "engine/device/DeviceIdentity.h"
#include "engine/net/WebRequest.h"
#include "persistence/json/JsonConvert.h"
#include "persistence/json/TavixJson.h"
#include "persistence/save/SaveManager.h"
#include "platform/device/Device.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "services/advertising/services/AdvertisementStatusHandler.h"
#include "services/network/core/NetworkUtilities.h"
#include "services/network/distribution/AppDistribution.h"
#include "services/network/hub/TavixNetworkHub.h"
#include "services/network/telemetry/SearchAdAttributionDetailsListener.h"
#include "services/network/telemetry/TavixNetworkTelemetry.h"
#include "telemetry/front/TavixTelemetry.h"

namespace TavixStudios::TavixNetwork {
namespace {

using JsonUtilities::JsonConvert::Deserialize;
using JsonUtilities::JsonConvert::Serialize;

constexpr const char* kTag = "TavixNetwork";

// CreateConfig fills configuration, LoadProfile fills user and CreateAppDistributer fills
// distributor; each is null until then.
struct Network {
    Engine::Owned<TavixNetworkConfiguration> configuration;
    std::shared_ptr<TavixNetworkUser> user;
    std::unique_ptr<IAppDistributor> distributor;
    bool hasPackageMap = false;  // a document was read
};

Network& State() {
    return Engine::AppState<Network>();
}

// A new record leaves its dates empty and uses "Unknown" as filler for other texts, so both forms
// mean "no date yet", in any letter case.
bool IsUnset(const std::string& date) {
    return date.empty() || Engine::Strings::ToUpper(date) == "UNKNOWN";
}

std::string Today() {
    return Timestamp::GetDateTime().ToString(TavixNetworkUser::DATE_FORMAT);
}

/// Whole days from the date to today, where it reads.
std::optional<int> DaysSince(const std::string& date) {
    const auto since = Engine::DateTime::TryParseExact(date, TavixNetworkUser::DATE_FORMAT);
    if (date.empty() || !since) return std::nullopt;
    // The cast drops the part of a day: 2.75 days since the stored date count as 2. Text in
    // another format has already given nullopt, on which callers leave their old count as it was.
    return static_cast<int>((Timestamp::GetDateTime() - *since).TotalDays());
}

}  // namespace

// ---- The record

void TavixNetworkTracking::Describe(Engine::Fields<TavixNetworkTracking>& fields) {
    using T = TavixNetworkTracking;
    // These names are the keys of the stored JSON. Renaming one makes existing saves read as if
    // they lacked that member, which then starts again from its default.
    fields.Optional("TavixID", &T::TavixID);
    fields.Optional("ProjectID", &T::ProjectID);
    fields.Optional("TavixIDCreated", &T::TavixIDCreated);
    fields.Optional("TotalNbInstall", &T::TotalNbInstall);
    fields.Optional("TotalNbLaunch", &T::TotalNbLaunch);
    fields.Optional("iCloudEnabled", &T::iCloudEnabled);
    fields.Optional("ReInstall", &T::ReInstall);
    fields.Optional("FirstTimeInstallDate", &T::FirstTimeInstallDate);
    fields.Optional("InitialInstallDate", &T::InitialInstallDate);
    fields.Optional("ReInstallDate", &T::ReInstallDate);
    fields.Optional("SearchAdDataAvailable", &T::SearchAdDataAvailable);
    fields.Optional("TotalAdsSeen", &T::TotalAdsSeen);
    fields.Optional("ListOfInstalledApps", &T::ListOfInstalledApps);
    fields.Optional("StoreExposed", &T::StoreExposed);
    fields.Optional("NbDaysSinceInitialInstall", &T::NbDaysSinceInitialInstall);
    fields.Optional("NbDaysSinceReInstall", &T::NbDaysSinceReInstall);
    fields.Optional("TotalRewardedAdsCached", &T::TotalRewardedAdsCached);
    fields.Optional("TotalRewardedAdsViewed", &T::TotalRewardedAdsViewed);
    fields.Optional("TotalRewardedAdButtonTaps", &T::TotalRewardedAdButtonTaps);
    fields.Optional("TotalCurrencyFromRewardedAds", &T::TotalCurrencyFromRewardedAds);
    fields.Optional("RewardedAdsEligible", &T::RewardedAdsEligible);
}

// The dates stay empty on purpose of the start-up code: UpdateStartUpFields fills an unset install
// date with today's.
TavixNetworkTracking TavixNetworkTracking::Created() {
    TavixNetworkTracking record;
    record.TavixID = record.ProjectID = record.ListOfInstalledApps = "Unknown";
    record.RewardedAdsEligible = true;
    return record;
}

// ---- The profile

TavixNetworkUser::TavixNetworkUser() {
    const auto saves = SaveManager::Instance();
    saves->AddCloudKey(SAVE_KEY, false);
    const std::string fallback = Serialize(TavixNetworkTracking::Created());
    std::string stored = saves->Load(SAVE_KEY, "");
    // A missing record and an empty one are treated alike. The new record passes through the same
    // parsing as a stored one and is not written here; the first regular save comes at the end of
    // InitializeUserTelemetry.
    if (stored.empty()) {
        saves->Remove(SAVE_KEY);
        stored = fallback;
    }
    try {
        m_UserTelemetry = Deserialize<TavixNetworkTracking>(stored);
    } catch (const std::exception& fault) {
        // A damaged record would stop the network at every launch; it starts again from a new one instead.
        Detavix::LogErrorFormat(kTag, "The stored profile \"{0}\" is not a record ({1}); a new one replaces it.",
                                SAVE_KEY, fault.what());
        // The new record must be in place before SaveTelemetry, which writes m_UserTelemetry over
        // the damaged text.
        m_UserTelemetry = TavixNetworkTracking::Created();
        SaveTelemetry();
    }
}

// Needs the id from SetTavixNetworkID, since UpdateStartUpFields copies it into the record. The
// save at the end covers the project, the counters and the dates together.
void TavixNetworkUser::InitializeUserTelemetry(const std::string& projectID) {
    m_UserTelemetry.ProjectID = projectID;
    if (const auto listener = SearchAdAttributionDetailsListener::IsInstanceNull()
                                  ? nullptr
                                  : SearchAdAttributionDetailsListener::Instance()) {
        // The handler unsubscribes on its first result, so one answer is recorded per start. It
        // saves by itself because it can run after the save at the end of this method.
        listener->Result.Add(this, [this, listener](const Engine::Table&, bool clicked) {
            if (listener) listener->Result.RemoveAll(this);
            m_UserTelemetry.SearchAdDataAvailable = clicked;
            TavixNetworkTelemetry::LogIdentifySource();
            SaveTelemetry();
        });
    }
    // The ad callbacks are registered from the ready event rather than directly, so displayed ads
    // are counted from that event on.
    Tavix::Advertisements::AdvertisementHelper::AdvertisementsReady().Add(this, [this] {
        Tavix::Advertisements::AdvertisementStatusHandler::RegisterAdvertisementCallbacks(
            {this, &TavixNetworkUser::OnAdSeenByUser});
    });
    UpdateStartUpFields();
    TavixNetworkTelemetry::SetStoreExposed();
    SaveTelemetry();
}

// Runs once per start, as it raises the launch counter. The order matters: the install count is
// settled first because two of the dates depend on it, and the day counts come after the dates
// they are computed from.
void TavixNetworkUser::UpdateStartUpFields() {
    const auto saves = SaveManager::Instance();
    TavixNetworkTracking& record = m_UserTelemetry;
    const std::string today = Today();
    // The flag is a save key apart from the record. Where the record outlives the flag, the count
    // goes from 1 to 2 and this start is treated as a reinstall; with both present it stays
    // unchanged.
    if (!saves->ContainsKey(FIRST_INSTALL_KEY)) {
        saves->Save(FIRST_INSTALL_KEY, true);
        ++record.TotalNbInstall;
    }
    // Filled before FirstTimeInstallDate, which copies it on a first install. With a count of 1
    // both become today; with a count of 2 and no FirstTimeInstallDate, that one becomes today
    // while a stored InitialInstallDate is kept.
    if (IsUnset(record.InitialInstallDate)) record.InitialInstallDate = today;
    if (IsUnset(record.FirstTimeInstallDate))
        record.FirstTimeInstallDate = record.TotalNbInstall < 2 ? record.InitialInstallDate : today;
    // Both conditions are needed: the first launch of a first install has a count of 1 and sets no
    // reinstall date, and later launches must not move the date forward.
    if (saves->IsFirstLaunch() && record.TotalNbInstall > 1) record.ReInstallDate = today;
    // This count runs from FirstTimeInstallDate, not from InitialInstallDate. The reinstall count
    // below keeps its stored value while there is no reinstall date.
    if (const auto days = DaysSince(record.FirstTimeInstallDate)) record.NbDaysSinceInitialInstall = *days;
    if (const auto days = DaysSince(record.ReInstallDate)) record.NbDaysSinceReInstall = *days;
    ++record.TotalNbLaunch;
    record.iCloudEnabled = saves->iCloudEnabled();
    record.TavixID = m_TavixNetworkID;
}

// Reports what UpdateStartUpFields has just computed, so it must run after
// InitializeUserTelemetry; earlier, the day counts would be those of the previous launch.
void TavixNetworkUser::BuildUserProperties() {
    const TavixNetworkTracking& record = m_UserTelemetry;
    SetUserProperty("list_app_current", record.ListOfInstalledApps);
    // The count is the number of comma-separated entries: "ab,cd,ef" is sent as "3". An empty list
    // sends no count instead of counting one empty entry.
    if (!record.ListOfInstalledApps.empty())
        SetUserProperty("nb_app_current",
                        std::to_string(Engine::Strings::Split(record.ListOfInstalledApps, ',').size()));
    if (!record.ProjectID.empty()) SetUserProperty("project_name", record.ProjectID);
    if (!record.TavixID.empty()) SetUserProperty("tavix_id", record.TavixID);
    SetUserProperty("NB_DAYS_SINCE_INITIAL_INSTALL", std::to_string(record.NbDaysSinceInitialInstall));
    SetUserProperty("NB_DAYS_SINCE_REINSTALL", std::to_string(record.NbDaysSinceReInstall));
    SetUserProperty("total_ads_seen", std::to_string(record.TotalAdsSeen));
    SetUserProperty("app_orientation", TavixNetworkTelemetry::GetIsLandscape() ? "Landscape" : "Portrait");
    SaveTelemetry();
}

void TavixNetworkUser::LogInitEvents() {
    TavixNetworkTelemetry::LogInstall();
    // The delayed action captures nothing, so it does not depend on this profile still existing
    // two seconds later.
    DelayCall::BySeconds(2.0f, [] {
        TavixNetworkTelemetry::Launch();
        ResumeLaunch::Init();
    });
}

void TavixNetworkUser::OnAdSeenByUser(Tavix::Advertisements::AdStatusListener& listener) {
    using Status = Tavix::Advertisements::AdStatusListener::Status;
    // Other statuses of the same ad, and ads displayed while the hub was not triggered
    // automatically, leave the count alone. Without the status test one ad could be counted at
    // several of its steps.
    if (listener.GetStatus() != Status::AD_DISPLAYED || TavixNetworkHubWrapper::HubTrigger() != eHubTrigger::AUTOMATIC)
        return;
    ++m_UserTelemetry.TotalAdsSeen;
    SetUserProperty("total_ads_seen", std::to_string(m_UserTelemetry.TotalAdsSeen));
    SaveTelemetry();
}

// Writes the whole record each time. Code that changes it through UserTelemetry() has to call
// this, or the change lasts only until the game ends.
void TavixNetworkUser::SaveTelemetry() const {
    SaveManager::Instance()->Save(SAVE_KEY, std::string_view(Serialize(m_UserTelemetry)));
}

void TavixNetworkUser::SetUserProperty(std::string_view key, std::string value) {
    TavixTelemetry::SetUserProperty(key, std::move(value));
}

std::string TavixNetworkUser::PlayerTierByLocale() {
    return PlayerDefinition::CountryTierByLocale();
}

// ---- The document

std::map<std::string, std::string>& TavixNetworkConfiguration::PackageIdMap() {
    // The map is allocated once and not destroyed, so the reference stays valid during shutdown.
    // It is cleared on each call because callers get a writable reference, and entries put in
    // before a document was read must not show up later.
    static auto& none = *new std::map<std::string, std::string>;
    if (!State().hasPackageMap) {
        none.clear();
        return none;
    }
    return TavixStudiosAndroidPackageIds::DEFAULT_PACKAGE_MAPPING();
}

// Comes from the module's settings, not from the document. Without settings it is empty, and
// CampaignTokenPrefix is then just "TN_".
std::string TavixNetworkConfiguration::ProjectID() const {
    const auto settings = TavixNetworkInitializer::Settings();
    return settings ? settings->ProjectID : std::string();
}

void TavixNetworkConfiguration::LoadFromJsonFile(const JsonUtilities::JSONFile& document) {
    // An empty document changes nothing: values from an earlier one stay, and the package map is
    // not switched on.
    if (!document.HasValues() || document.Values().empty()) return;
    // An empty text counts as missing, so a document cannot blank out a value that has a default.
    const auto text = [&document](std::string_view key, std::string fallback) {
        const std::string value = document.GetValue(key, std::string());
        return value.empty() ? fallback : value;
    };
    Enabled = document.GetValue("Enabled", true);
    ProviderToken = text("ProviderToken", "100000");
    // A pattern without a scheme is a path on the platform's own content server.
    BaseURI = text("BaseURI", "prod/{0}");
    ResumeLaunchInterval = document.GetValue("ResumeLaunchInterval", 3600.0);
    const auto settings = TavixNetworkInitializer::Settings();
    // With neither a key in the document nor an APIHost in the settings the address stays empty,
    // which makes RequestUserProperty refuse to send.
    BaseAPIURL = text("BaseAPIProdURL", settings && !settings->APIHost.empty()
                                            ? settings->APIHost + "/live/v1/google-get-user-properties"
                                            : std::string());
    APIKey = text("ProdAPIKey", "");
    // Set before the loop because PackageIdMap() returns the throwaway empty map until then, and
    // the entries added below would be lost.
    State().hasPackageMap = true;
    if (const Engine::Table* packages = document.Values().Get("PackageIdMap").TryAs<Engine::Table>()) {
        for (const auto& [package, code] : *packages) {
            const std::string* name = code.TryAs<std::string>();
            // A document's code replaces the one already held for the same package. Nothing is
            // removed, so entries from earlier documents remain.
            if (!package.empty() && name && !name->empty()) PackageIdMap().insert_or_assign(package, *name);
        }
    }
}

// ---- The service

TavixNetworkService::TavixNetworkService() = default;
// Constructor and destructor are defined here because the header only forward-declares
// AppsQueryService, and destroying the unique_ptr to it needs the full type.
TavixNetworkService::~TavixNetworkService() = default;

Engine::Ref<TavixNetworkConfiguration> TavixNetworkService::Configuration() {
    return State().configuration;
}

// The pointer is borrowed from the shared state: null before LoadProfile, and no longer valid once
// another LoadProfile has replaced the user.
TavixNetworkUser* TavixNetworkService::User() {
    return State().user.get();
}

IAppDistributor* TavixNetworkService::Distributer() {
    return State().distributor.get();
}

std::string TavixNetworkService::GetUserID() {
    return Engine::DeviceIdentity::UniqueIdentifier();
}

bool TavixNetworkService::IsNewUUIDCreated() {
    // The installation's id is kept with the saves, so it is new exactly when they are.
    return SaveManager::Instance()->IsFirstLaunch();
}

// Fills the profile in memory without saving it. The id has to be set here, before Initialize
// copies it into the record.
void TavixNetworkService::LoadProfile() {
    State().user = std::make_shared<TavixNetworkUser>();
    TavixNetworkUser& user = *State().user;
    user.UserTelemetry().TavixIDCreated = IsNewUUIDCreated();
    m_QueryService = std::make_unique<AppsQueryService>();
    user.UserTelemetry().ListOfInstalledApps = m_QueryService->GetListOfInstalledApps();
    user.SetTavixNetworkID(GetUserID());
}

// The profile is brought up to date first, then reported, and only then is the document requested,
// so the first user properties do not wait for a download.
void TavixNetworkService::Initialize(const std::string& projectID) {
    TavixInternetReachability::Instance()->RegisterCallback({this, &TavixNetworkService::OnInternetStatusChanged});
    TavixNetworkUser& user = *State().user;
    user.InitializeUserTelemetry(projectID);
    user.BuildUserProperties();
    user.LogInitEvents();
    CreateConfig();
    CreateAppDistributer();
    ApplicationPauseRelay::Init();
}

void TavixNetworkService::CreateAppDistributer() {
    // The game is built for one store.
    State().distributor = std::make_unique<GooglePlay>();
}

void TavixNetworkService::CreateConfig() {
    Network& state = State();
    // Both Initialize and a change to reachable come here; the test keeps the second caller from
    // replacing the document and subscribing twice.
    if (state.configuration) return;
    state.configuration = Configurations::DynamicConfiguration::Create<TavixNetworkConfiguration>();
    // Subscribed before Load, so that an update raised during the load is heard as well.
    state.configuration->Updated.Add(this, &TavixNetworkService::OnConfigUpdated);
    state.configuration->Load();
}

void TavixNetworkService::OnConfigUpdated(Configurations::DynamicConfiguration&) {
    TavixNetworkUser* user = User();
    if (!user || !m_QueryService) return;
    // Queries again because the package map has content only after a document was read. The new
    // list stays in memory until the next save.
    user->UserTelemetry().ListOfInstalledApps =
        m_QueryService->QuerySchemeToAppAcronym(TavixNetworkConfiguration::PackageIdMap());
}

void TavixNetworkService::OnInternetStatusChanged(bool isReachable) {
    if (isReachable) CreateConfig();
}

void TavixNetworkService::SaveUserData() {
    if (State().user) State().user->SaveTelemetry();
}

// ---- The maker's API

void TavixNetworkAPI::RequestUserProperty(Engine::Table* userProperty, const std::string& tavixID,
                                          const std::string& appName) {
    // A refusal still raises Completed, so a caller waiting for the answer is not left hanging.
    const auto refuse = [this](std::string_view reason) {
        Detavix::LogError(reason);
        Completed(Engine::Value(std::string("{}")));
    };
    if (!userProperty) return refuse("user property not assigned");
    if (tavixID.empty()) return refuse("Tavix ID not assigned");
    if (appName.empty()) return refuse("AppName not assigned");
    // Changes the caller's table, and must come before the body is written from it. The table
    // keeps "is_dev" even if the request is then refused for its address or key.
    userProperty->Set("is_dev", Tavix::Hardware::Device::IsInternal() ? "true" : "false");
    const std::string body = Engine::Json::Write(Engine::Value(*userProperty), 4);
    const auto configuration = TavixNetworkService::Configuration();
    if (!configuration || configuration->BaseAPIURL.empty()) return refuse("url unassigned");
    if (configuration->APIKey.empty()) return refuse("apiKey unassigned");

    // Both values come from outside this build, and either could otherwise add to the query.
    const std::string url =
        Engine::Format("{0}?app={1}&id={2}", configuration->BaseAPIURL, Engine::Uri::EscapeDataString(appName),
                       Engine::Uri::EscapeDataString(tavixID));
    const auto request = Engine::WebRequest::Post(url, body);
    request->SetHeader("x-api-key", configuration->APIKey);
    request->SetHeader("Content-Type", "application/json");
    request->Send()->WhenDone({this, [this, request] {
                                   // Listeners get either the error's text or the decoded reply
                                   // through the same event, so they have to tell the two apart by
                                   // the value.
                                   if (request->IsNetworkError() || request->IsHttpError()) {
                                       Completed(Engine::Value(request->Error()));
                                   } else {
                                       Completed(JsonUtilities::TavixJson::jsonDecode(request->Body()));
                                   }
                               }});
}

// ---- The module

ENGINE_CLASS(TavixNetworkSettings, Tavix::Initialization::ModuleSettings);
ENGINE_CLASS(TavixNetworkInitializer, Tavix::Initialization::ModuleInitializer<TavixNetworkSettings>);

void TavixNetworkSettings::Describe(Engine::Fields<TavixNetworkSettings>& fields) {
    fields.Optional("ProjectID", &TavixNetworkSettings::ProjectID);
    fields.Optional("APIHost", &TavixNetworkSettings::APIHost);
    fields.Optional("DevelopmentProjectID", &TavixNetworkSettings::DevelopmentProjectID);
}

// Null while the framework settings are not there; callers in this namespace test for it.
Engine::Ref<TavixNetworkSettings> TavixNetworkInitializer::Settings() {
    const auto framework = Tavix::Initialization::FrameworkSettings::Instance();
    return framework ? framework->Get<TavixNetworkSettings>() : nullptr;
}

void TavixNetworkInitializer::InitializeModule() {
    auto service = std::make_shared<TavixNetworkService>();
    // Registered before the profile loads, so code that looks the service up during LoadProfile
    // and Initialize finds it. For the same reason IsModuleInitialized turns true at this point,
    // not at OnSuccess.
    Tavix::Core::CoreServices::Set<ITavixNetworkService>(service);
    const std::string projectID = m_Settings ? m_Settings->ProjectID : std::string();
    if (projectID.empty())
        Fail("Please set Project Id in TavixNetworkSettings scriptable object, this is important for the TNW modules");
    service->LoadProfile();
    service->Initialize(projectID);
    OnSuccess();
}

bool TavixNetworkInitializer::IsModuleInitialized() const {
    return static_cast<bool>(Tavix::Core::CoreServices::Get<ITavixNetworkService>());
}

}  // namespace TavixStudios::TavixNetwork
