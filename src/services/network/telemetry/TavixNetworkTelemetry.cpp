/*
 * Builds the events and user properties for installs, launches, attribution, hardware, store
 * openings, rewarded ads and resumes. Most methods take the profile's record through Record, turn
 * its values into text and hand a table to TavixTelemetry. LogInstall decides whether this is a
 * first install, and Launch, LogIdentifySource and PostAttributionTokenEvent read that decision,
 * so it has to run before them. Store and rewarded-ad counters are changed in the record and saved
 * at once. Resumes are measured from the pause and resume calls that ResumeLaunch subscribes to.
 */
#include "services/network/telemetry/TavixNetworkTelemetry.h"

#include <cmath>

#include "core/logging/Detavix.h"
#include "core/web/TavixInternetReachability.h"
#include "engine/base/AppState.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/base/formats/Uri.h"
#include "engine/device/ScreenRotation.h"
#include "engine/device/SystemInfo.h"
#include "engine/net/WebRequest.h"
#include "persistence/clock/ValidatedTime.h"
#include "persistence/json/TavixJson.h"
#include "persistence/save/SaveManager.h"
#include "platform/device/Device.h"
#include "platform/localization/store/StoreLocalization.h"
#include "platform/native/Utils.h"
#include "services/network/core/NetworkUtilities.h"
#include "services/network/core/TavixNetwork.h"
#include "services/network/hub/TavixNetworkHubMoreTavix.h"
#include "telemetry/front/TavixTelemetry.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/View.h"

using namespace Engine;
using Tavix::NativeUtilities::Utils;
using TavixStudios::TavixNetwork::TavixNetworkService;
using TavixStudios::TavixNetwork::TavixNetworkTracking;

namespace {

struct NetworkTelemetry {
    bool isFirstInstall = false;
    // Passed to the store event along with the handler; made once and used again on later calls of
    // SetStoreExposed.
    std::shared_ptr<int> storeHandler;
};

NetworkTelemetry& State() {
    return AppState<NetworkTelemetry>();
}

using StoreOpenedEvent = Event<>& (*)();

// Holds a function that returns the event, not the event itself, so the event is not touched until
// SetStoreExposed subscribes.
StoreOpenedEvent& StoreOpened() {
    static StoreOpenedEvent storeOpened = nullptr;
    return storeOpened;
}

std::string TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

std::string Today() {
    return TavixStudios::TavixNetwork::Timestamp::GetDateTime().ToString(TavixNetworkTelemetry::DATE_FORMAT);
}

/// The record of the profile, or a blank one while the network has not started.
TavixNetworkTracking& Record() {
    // Lets callers read and write without a null check. Values written to the blank stay in
    // memory, since SaveRecord does nothing without a user.
    static TavixNetworkTracking blank;
    auto* user = TavixNetworkService::User();
    return user ? user->UserTelemetry() : blank;
}

void SaveRecord() {
    if (auto* user = TavixNetworkService::User()) user->SaveTelemetry();
}

// Can lower the flag but not raise it. A record with 2 installs or 2 launches cannot belong to a
// first install; with 1 and 1 the flag keeps its value.
void LowerFirstInstall(const TavixNetworkTracking& record) {
    if (record.TotalNbInstall > 1 || record.TotalNbLaunch > 1) State().isFirstInstall = false;
}

std::string Megabytes(std::int64_t bytes) {
    return std::to_string(static_cast<std::int64_t>(Utils::ConvertBytesToMegabytes(bytes)));
}

}  // namespace

bool TavixNetworkTelemetry::IsFirstInstall() {
    return State().isFirstInstall;
}

// The first call saves today's date and later calls return the saved one, so the result stays the
// same for the life of the save.
std::string TavixNetworkTelemetry::InitialLaunchDate() {
    const std::string today = Today();
    const auto saves = SaveManager::Instance();
    if (saves->ContainsKey(FIRST_LAUNCH_DATE_KEY)) return saves->Load(FIRST_LAUNCH_DATE_KEY, std::string_view(today));
    saves->Save(FIRST_LAUNCH_DATE_KEY, std::string_view(today));
    return today;
}

// Adds two texts that agree with each other: "offline" comes with "No Connection". A reachable
// network that is not the carrier's is reported as "wifi".
void TavixNetworkTelemetry::SetConnectionStatus(Table& parameters) {
    using Reach = TavixInternetReachability::eNetworkReachability;
    const Reach reach = TavixInternetReachability::Instance()->NetworkReachability();
    const bool online = reach != Reach::NotReachable;
    parameters.Set("connection_status", online ? "online" : "offline");
    parameters.Set("connection_type", !online                                          ? "No Connection"
                                      : reach == Reach::ReachableViaCarrierDataNetwork ? "cellular"
                                                                                       : "wifi");
}

bool TavixNetworkTelemetry::IsInternalDevice() {
    return Tavix::Hardware::Device::IsInternal();
}

bool TavixNetworkTelemetry::GetIsLandscape() {
    const ScreenOrientation shown = ScreenRotation::Current().shown;
    return shown == ScreenOrientation::LandscapeLeft || shown == ScreenOrientation::LandscapeRight;
}

// The event needs the save manager and is left out without it; the hardware properties are set in
// either case.
void TavixNetworkTelemetry::Launch() {
    if (!SaveManager::IsInstanceNull()) {
        TavixNetworkTracking& record = Record();
        Table parameters{{"projectID", record.ProjectID}, {"tavixID", record.TavixID}};
        std::string fromFirstInstall = "false";
        std::string fromReinstall = "false";
        // On the first launch of a save exactly one of the two texts becomes "true", chosen by the
        // flag that LogInstall set. On later launches both stay "false".
        if (SaveManager::Instance()->IsFirstLaunch()) {
            (State().isFirstInstall ? fromFirstInstall : fromReinstall) = "true";
        }
        // Written to the record and not just to the event, so that events sent later report 1 as
        // well.
        if (record.TotalNbInstall == 0) record.TotalNbInstall = 1;
        parameters.Set("initial_launch_date", InitialLaunchDate());
        parameters.Set("total_nb_install", std::to_string(record.TotalNbInstall));
        parameters.Set("total_nb_launch", std::to_string(record.TotalNbLaunch));
        parameters.Set("launch_from_first_install", fromFirstInstall);
        parameters.Set("launch_from_reinstall", fromReinstall);
        SetConnectionStatus(parameters);
        TavixTelemetry::LogEvent("Launch", parameters);
    }
    SetHardwareInfoProperties();
}

// Does nothing after the first launch of a save. A newly created id means a first install, unless
// the counts contradict it; an id that already existed means a reinstall.
void TavixNetworkTelemetry::LogInstall() {
    if (!SaveManager::Instance()->IsFirstLaunch()) return;
    TavixNetworkTracking& record = Record();
    const std::string installDate = Today();
    Table parameters{{"projectID", record.ProjectID},
                     {"tavixID", record.TavixID},
                     {"icloud_enabled", TrueOrFalse(record.iCloudEnabled)}};
    State().isFirstInstall = record.TavixIDCreated;
    if (record.TavixIDCreated) {
        LowerFirstInstall(record);
    } else if (record.TotalNbInstall <= 1) {
        ++record.TotalNbInstall;
    }
    parameters.Set("total_nb_install", std::to_string(record.TotalNbInstall));
    // Read after the flag has its final value, so this property and the event name chosen below
    // agree.
    parameters.Set("reinstall", State().isFirstInstall ? "false" : "true");
    parameters.Set("install_date", installDate);
    // Kept in the record because LogIdentifySource and PostAttributionTokenEvent report this date
    // later.
    record.InitialInstallDate = installDate;
    SetConnectionStatus(parameters);
    TavixTelemetry::LogEvent(State().isFirstInstall ? "FirstInstall" : "Reinstall", parameters);
}

// Logged once per save: the flag is checked first and stored after the event is logged.
void TavixNetworkTelemetry::LogIdentifySource() {
    const auto saves = SaveManager::Instance();
    if (saves->Load(LOGGED_IDENTIFY_SOURCE_KEY, false)) return;
    TavixNetworkTracking& record = Record();
    Table parameters{{"projectID", record.ProjectID},
                     {"tavixID", record.TavixID},
                     {"type", "UA"},
                     {"source", "SearchAds"},
                     {"icloud_enabled", TrueOrFalse(record.iCloudEnabled)}};
    LowerFirstInstall(record);
    parameters.Set("total_nb_install", std::to_string(record.TotalNbInstall));
    parameters.Set("reinstall", State().isFirstInstall ? "false" : "true");
    parameters.Set("install_date", record.InitialInstallDate);
    TavixTelemetry::LogEvent("IdentifySource", parameters);
    saves->Save(LOGGED_IDENTIFY_SOURCE_KEY, true);
}

// Posts the token unless one was accepted before. The saved flag is set by a reply of 200 and by
// nothing else here, so after a missing host, a network error or another reply the next token
// received is posted again.
void TavixNetworkTelemetry::PostAttributionTokenEvent(const std::string& token) {
    const auto saves = SaveManager::Instance();
    if (saves->Load(ATTRIBUTION_TOKEN_SENT_KEY, false)) return;
    TavixNetworkTracking& record = Record();
    Table body{{"token", token},
               {"is_dev", TrueOrFalse(IsInternalDevice())},
               {"icloud_enabled", TrueOrFalse(record.iCloudEnabled)},
               {"tavixID", record.TavixID},
               {"projectID", record.ProjectID},
               {"type", "UA"},
               {"source", "SearchAds"}};
    LowerFirstInstall(record);
    body.Set("total_nb_install", std::to_string(record.TotalNbInstall));
    body.Set("reinstall", State().isFirstInstall ? "false" : "true");
    body.Set("install_date", record.InitialInstallDate);

    const auto settings = TavixStudios::TavixNetwork::TavixNetworkInitializer::Settings();
    if (!settings || settings->APIHost.empty()) {
        Detavix::Log("AdServices", "No API server is set: the attribution token is not posted.");
        return;
    }
    // The test for an empty setting matters: without it, a blank project id would equal a blank
    // development id and the request would go to the development path.
    const bool isDevelopment =
        !settings->DevelopmentProjectID.empty() && record.ProjectID == settings->DevelopmentProjectID;
    // The ids come from the saved record and the settings, so they go into the query escaped.
    const std::string url =
        Format("{0}{1}?id={2}&app={3}", settings->APIHost,
               isDevelopment ? "/dev/v1/ios-search-ads-attribution" : "/live/v1/ios-search-ads-attribution",
               Uri::EscapeDataString(record.TavixID), Uri::EscapeDataString(record.ProjectID));
    // If the body cannot be encoded, an empty object is sent in its place.
    const auto request = WebRequest::Post(url, TavixStudios::JsonUtilities::TavixJson::jsonEncode(body).value_or("{}"));
    request->SetHeader("Content-Type", "application/json");
    // The handler captures the request because it reads the reply after this method has returned.
    request->Send()->WhenDone({request, [request] {
                                   if (request->IsNetworkError() || request->IsHttpError()) {
                                       Detavix::Log("AdServices",
                                                    "The attribution token was not taken: " + request->Error());
                                   } else if (request->ResponseCode() == 200) {
                                       // A reply without an error but with a code other than 200
                                       // is neither logged nor recorded as accepted.
                                       SaveManager::Instance()->Save(ATTRIBUTION_TOKEN_SENT_KEY, true);
                                   }
                               }});
}

const std::vector<std::pair<std::string, std::string>>& TavixNetworkTelemetry::AUDIO_OUTPUTS() {
    static const std::vector<std::pair<std::string, std::string>> outputs = {{"Speakers", "Device"},
                                                                             {"Speaker", "Device"}};
    return outputs;
}

// Whole names are tried first, then parts of names, and an unmatched route is returned unchanged.
// "Speaker" gives "Device" and "BluetoothA2DPOutput" gives "Bluetooth". The comparisons are
// case-sensitive.
std::string TavixNetworkTelemetry::GetAudioOutputEntry(const std::string& route) {
    if (route.empty()) return "Unknown";
    for (const auto& [name, entry] : AUDIO_OUTPUTS()) {
        if (route == name) return entry;
    }
    if (route.find("Bluetooth") != std::string::npos) return "Bluetooth";
    if (route.find("Headphone") != std::string::npos) return "Headphone";
    return route;
}

// Free space as whole percents, cut and not rounded: 50 of 128 bytes is 39.06 and gives "39%". A
// total of zero or less gives "Unknown", which also avoids a division by zero.
std::string TavixNetworkTelemetry::RemainingStorage(std::int64_t freeBytes, std::int64_t totalBytes) {
    if (totalBytes <= 0) return "Unknown";
    // Both values are converted before dividing, since dividing the integers would give 0 for any
    // free space below the total.
    const double share = static_cast<double>(freeBytes) / static_cast<double>(totalBytes) * 100.0;
    return std::to_string(static_cast<std::int64_t>(share)) + "%";
}

std::string TavixNetworkTelemetry::BatteryState(SystemInfo::BatteryStatus status, float level) {
    using enum SystemInfo::BatteryStatus;
    // A device still on its charger at exactly 1.0 is reported as "Full".
    if (status == Charging && level == 1.0f) status = Full;
    // Indexed by the enum's value, so the names must stay in the order of BatteryStatus and grow
    // with it.
    constexpr const char* names[] = {"Unknown", "Charging", "Discharging", "NotCharging", "Full"};
    return names[static_cast<int>(status)];
}

std::string TavixNetworkTelemetry::BatteryLevel(float level) {
    // Exactly -1 is the mark for a missing battery; other levels are taken as a share of one, so
    // 0.5 gives "50%".
    if (level == -1.0f) return "NoBattery";
    // Cut to whole percents; the small allowance keeps a level read as 29 / 100 from showing as 28.
    return std::to_string(static_cast<int>(level * 100.0f + 1e-3f)) + "%";
}

// Sets the device properties anew on each call, with "Unknown" where memory, architecture or total
// storage gives no usable reading.
void TavixNetworkTelemetry::SetHardwareInfoProperties() {
    const auto set = [](std::string_view name, std::string value) {
        // Puts the shared prefix on each name, so "RAM" is sent as "DEVICE_RAM".
        TavixTelemetry::SetUserProperty(Format("{0}_{1}", "DEVICE", name), std::move(value));
    };
    const int memory = SystemInfo::MemoryMegabytes();
    set("RAM", memory < 1 ? "Unknown" : std::to_string(memory));
    const std::string architecture = Utils::GetAndroidDeviceArchitecture();
    set("ARCHITECTURE", architecture.empty() ? "Unknown" : architecture);
    const std::int64_t total = Utils::GetTotalDeviceSpace();
    const std::int64_t available = Utils::GetAvailableFreeSpace();
    set("TOTAL_STORAGE", total > 0 ? Megabytes(total) : "Unknown");
    set("CURRENT_STORAGE", Megabytes(available));
    set("REMAINING_STORAGE", RemainingStorage(available, total));
    // One reading of the clock: two would differ by the time between them, and show as a fraction of a second.
    const DateTime utc = ValidatedTime::UtcTime();
    const TimeSpan offset = utc.ToLocalTime() - utc;
    set("TIMEZONE", "UTC" + offset.ToString());
    // Read once for both battery properties, so the state and the level describe the same moment.
    const float level = SystemInfo::BatteryLevel();
    set("BATTERY_STATE", BatteryState(SystemInfo::Battery(), level));
    set("BATTERY_LEVEL", BatteryLevel(level));
    set("ASPECTRATIO", TavixStudios::TavixNetwork::TavixNetworkHardwareSettings::GetAspectRatio());
    set("VOLUME_SOURCE", GetAudioOutputEntry(Utils::GetDeviceAudioOutput()));
    set("VOLUME_LEVEL", std::to_string(static_cast<int>(Utils::GetDeviceVolume() * 100.0f)) + "%");
}

// Has to be called before SetStoreExposed, which returns without subscribing while no function is
// set.
void TavixNetworkTelemetry::SetStoreOpenedEvent(Event<>& (*storeOpened)()) {
    StoreOpened() = storeOpened;
}

void TavixNetworkTelemetry::SetStoreExposed() {
    const auto saves = SaveManager::Instance();
    TavixNetworkTracking& record = Record();
    // Moves a count stored under its own save key into the record. The key is then removed, so a
    // later call does not put the old number over a count that has grown since.
    if (saves->ContainsKey(STORE_EXPOSED_KEY)) {
        record.StoreExposed = saves->Load(STORE_EXPOSED_KEY, 0);
        saves->Remove(STORE_EXPOSED_KEY);
    }
    if (!State().storeHandler) State().storeHandler = std::make_shared<int>();
    if (!StoreOpened()) return;
    StoreOpened()().Add(State().storeHandler, [] {
        // The record is looked up at each opening instead of being captured, because a user may
        // exist by then where earlier there was just the blank record.
        TavixNetworkTracking& opened = Record();
        ++opened.StoreExposed;
        SaveRecord();
        TavixTelemetry::SetUserProperty(STORE_EXPOSED_KEY, std::to_string(opened.StoreExposed));
    });
}

// ---- Market tiers

const std::vector<std::pair<std::string, std::string>>& PlayerDefinition::PlayerMapping() {
    static const std::vector<std::pair<std::string, std::string>> mapping = {
        {"US", "T1US"}, {"AU,CA,GB", "T1EN"}, {"DE,FR,IT", "T1EU"}, {"CN,HK,MO,TW", "T1ZH"}, {"All", "TROW"}};
    return mapping;
}

// Returns the tier of the first row whose list contains the country code: "GB" is found in
// "AU,CA,GB" and gives "T1EN". A code in none of the lists, such as "JP", falls through to "TROW".
std::string PlayerDefinition::TierOf(std::string_view country) {
    for (const auto& [countries, tier] : PlayerMapping()) {
        // An empty text is found at the start of any string, so without this check an unknown
        // country would match the first row and count as "T1US".
        if (!country.empty() && countries.find(country) != std::string::npos) return tier;
    }
    return "TROW";
}

std::string PlayerDefinition::CountryTierByLocale() {
    return TierOf(StoreLocalization::Locale().CountryCode());
}

// ---- Rewarded promotions

namespace {

// Remembers the latest rewarded button event, because CloseRewardedAd is not told the entry point
// or the amount. Before the first such event the texts are "Unknown" and the amount is 0.
struct RewardState {
    std::string entryPoint = "Unknown";
    std::string entryPointDetails = "Unknown";
    int currencyValueRewarded = 0;
};

RewardState& Rewards() {
    return AppState<RewardState>();
}

// Adds to the record field chosen by the member pointer, and keeps the user property and the saved
// record in step with it. With 40 in the field and an increment of 25, "65" is sent and 65 is
// stored.
void AddToTotal(int TavixNetworkTracking::*field, std::string_view key, int increment) {
    TavixNetworkTracking& record = Record();
    const int value = record.*field + increment;
    TavixTelemetry::SetUserProperty(key, std::to_string(value));
    record.*field = value;
    SaveRecord();
}

}  // namespace

void RewardAdsTelemetry::CacheRewardedAd(const std::string& adResult, const std::string& adType) {
    TavixTelemetry::LogEvent("CacheRewardedAd", {{"result", adResult}, {"type", adType}});
}

void RewardAdsTelemetry::UpdateTotalRewardedAdsCached() {
    AddToTotal(&TavixNetworkTracking::TotalRewardedAdsCached, "AD_REWARDED_TOTAL_CACHE", 1);
}

void RewardAdsTelemetry::UpdateTotalRewardedAdsViewed() {
    AddToTotal(&TavixNetworkTracking::TotalRewardedAdsViewed, "AD_REWARDED_TOTAL_VIEWS", 1);
}

void RewardAdsTelemetry::UpdateTotalCurrencyFromRewardedAds(int currencyValue) {
    AddToTotal(&TavixNetworkTracking::TotalCurrencyFromRewardedAds, "AD_REWARDED_TOTAL_CURRENCY", currencyValue);
}

void RewardAdsTelemetry::UpdateRewardedAdsEligibility(bool eligible) {
    TavixTelemetry::SetUserProperty("AD_REWARDED_ELIGIBLE", TrueOrFalse(eligible));
    Record().RewardedAdsEligible = eligible;
    SaveRecord();
}

// Turns the result into one of four names. False gives "Skipped", true gives "NotSkippable" if the
// ad could not be skipped and "NotSkipped" if it could, and a missing result gives "NotSkipped".
// The duration is cut to whole units, so 29.9 is sent as "29".
void RewardAdsTelemetry::CloseRewardedAd(std::optional<bool> rewardResult, double duration, bool isSkippable) {
    eSkipResult skip = eSkipResult::NotSkipped;
    if (rewardResult == true && !isSkippable) {
        skip = eSkipResult::NotSkippable;
    } else if (rewardResult == false) {
        skip = eSkipResult::Skipped;
    }
    // Indexed by the enum's value, so the order must match eSkipResult.
    constexpr const char* names[] = {"Unknown", "Skipped", "NotSkipped", "NotSkippable"};
    const RewardState& state = Rewards();
    TavixTelemetry::LogEvent("CloseRewardedAd",
                             {{"entry_point", state.entryPoint},
                              {"entry_point_details", state.entryPointDetails},
                              {"currency_given_qty", std::to_string(state.currencyValueRewarded)},
                              {"type", "ThirdParty"},
                              {"skippable_result", names[static_cast<int>(skip)]},
                              {"total_duration", std::to_string(static_cast<std::int64_t>(duration))},
                              {"exit_reason", "ReturnGame"}});
}

void RewardAdsTelemetry::LogRewardedAdButtonEvent(const std::string& eventName, const std::string& entryPoint,
                                                  const std::string& entryPointDetails, int currencyValueRewarded) {
    // Stored on every button event, so the close event reports the values of the latest one,
    // whether it was a show, a tap or a call to action.
    Rewards() = {entryPoint, entryPointDetails, currencyValueRewarded};
    TavixTelemetry::LogEvent(eventName, {{"entry_point", entryPoint},
                                         {"entry_point_details", entryPointDetails},
                                         {"currency_given_qty", std::to_string(currencyValueRewarded)},
                                         {"type", "ThirdParty"}});
}

void RewardAdsTelemetry::ShowRewardedAdButton(const std::string& entryPoint, const std::string& details, int value) {
    LogRewardedAdButtonEvent("ShowRewardedAdButton", entryPoint, details, value);
}

// Besides the event, a tap raises the lifetime total in the record; showing the button or tapping
// the call to action does not.
void RewardAdsTelemetry::TapRewardedAdButton(const std::string& entryPoint, const std::string& details, int value) {
    LogRewardedAdButtonEvent("TapRewardedAdButton", entryPoint, details, value);
    AddToTotal(&TavixNetworkTracking::TotalRewardedAdButtonTaps, "AD_REWARDED_TOTAL_TAPS", 1);
}

void RewardAdsTelemetry::TapRewardedAdCTA(const std::string& entryPoint, const std::string& details, int value) {
    LogRewardedAdButtonEvent("TapRewardedAdCTA", entryPoint, details, value);
}

// ---- Resumes

namespace {

struct Background {
    double toBackgroundTimeStamp = 0.0;  // seconds since 1970; 0 while in the foreground
};

// Names where the player resumed from the key of the current view. With no flow manager, no view
// or a key outside the table the answer is "GameLoop".
std::string EntryPoint() {
    static const std::map<std::string, std::string, std::less<>> supported = {{"CROSS_PROMO_DRAWER", "LandingPage"},
                                                                              {"LANDING_PAGE", "LandingPage"},
                                                                              {"SETTINGS", "Settings"},
                                                                              {"AGE_GATE", "AgeGate"}};
    if (FlowManager::IsInstanceNull()) return "GameLoop";
    const auto view = FlowManager::Instance()->CurrentView();
    const auto found = view ? supported.find(view->Key()) : supported.end();
    return found == supported.end() ? "GameLoop" : found->second;
}

double SecondsSince1970(DateTime time) {
    // The ticks become a double before the division, which keeps fractions of a second.
    return static_cast<double>((time - ResumeLaunch::STARTING_DATE).Ticks()) / TimeSpan::TicksPerSecond;
}

}  // namespace

void ResumeLaunch::Init() {
    // Removing first makes Init repeatable: a second call leaves one subscription instead of two.
    TavixStudios::TavixNetwork::ApplicationPauseRelay::OnApplicationPaused().Remove(&ResumeLaunch::OnApplicationPaused);
    TavixStudios::TavixNetwork::ApplicationPauseRelay::OnApplicationPaused().Add(&ResumeLaunch::OnApplicationPaused);
}

// A pause stores the time and a resume measures from it. With the default interval of 3600
// seconds, a pause at 1000 and a resume at 8200 give 7200 seconds away, which is logged as 120
// minutes. A shorter absence logs nothing, while one of exactly the interval is logged.
void ResumeLaunch::OnApplicationPaused(bool paused) {
    const auto configuration = TavixNetworkService::Configuration();
    const double interval = configuration ? configuration->ResumeLaunchInterval : 3600.0;
    const double now = SecondsSince1970(TavixStudios::TavixNetwork::Timestamp::GetUTCDateTime());
    Background& state = AppState<Background>();
    if (paused) {
        state.toBackgroundTimeStamp = now;
        return;
    }
    // A resume with no pause seen (one that came before Init) has no time away to report.
    const double away = now - state.toBackgroundTimeStamp;
    // Taken before the time stamp is reset on the next line. The reset comes ahead of the early
    // return, so a short absence also clears it and a second resume without a pause is ignored.
    const bool sawPause = state.toBackgroundTimeStamp > 0.0;
    state.toBackgroundTimeStamp = 0.0;
    if (!sawPause || away < interval) return;

    const TavixNetworkTracking& record = Record();
    // Minutes rounded to two decimals: 4000 seconds is 66.666 and becomes 66.67.
    const double minutes = std::round(away / 60.0 * 100.0) / 100.0;
    Table parameters{{"projectID", record.ProjectID},
                     {"tavixID", record.TavixID},
                     {"initial_launch_date", TavixNetworkTelemetry::InitialLaunchDate()},
                     {"total_nb_install", std::to_string(record.TotalNbInstall)},
                     {"total_nb_launch", std::to_string(record.TotalNbLaunch)},
                     {"duration_minimized", ToText(static_cast<float>(minutes))}};
    TavixNetworkTelemetry::SetConnectionStatus(parameters);
    parameters.Set("resume_entry_point", EntryPoint());
    TavixTelemetry::LogEvent("ResumeLaunch", parameters);
}
