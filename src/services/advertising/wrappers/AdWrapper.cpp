/*
 * Decides whether a service may load or show advertisements and passes accepted requests to a
 * handler. Entries are copied from the configuration, narrowed by location and rules, sorted by
 * priority and given to the handler, which works through them and answers the callback. Requests
 * share the current handler, the cache map, the times of the last request per location and the
 * saved daily count. Initialize has no effect until the server's configuration response has
 * arrived, and SetInitComplete starts the clock that the session rule measures from.
 */
#include "services/advertising/wrappers/AdWrapper.h"

#include <algorithm>

#include "core/web/TavixInternetReachability.h"
#include "engine/base/Strings.h"
#include "engine/scene/SceneManager.h"
#include "persistence/preferences/UserPreferences.h"
#include "persistence/save/SaveManager.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "services/advertising/module/MasterKey.h"
#include "services/advertising/services/AdUtils.h"
#include "services/advertising/services/AdvertisementStatusHandler.h"
#include "services/advertising/services/PlayTimeTracker.h"
#include "services/advertising/telemetry/AdvertisementTelemetry.h"
#include "services/advertising/wrappers/AdExtensions.h"
#include "services/advertising/wrappers/AdHandler.h"
#include "services/network/telemetry/TavixNetworkTelemetry.h"
#include "services/settings/configurations/SettingsConfiguration.h"
#include "services/settings/configurations/SettingsInitializer.h"

using namespace Engine;

namespace Tavix::Advertisements {
namespace {

using Entry = AdConfig::AdEntry;
using Result = AdWrapper::Result;

bool IsInternetReachable() {
    return TavixInternetReachability::Instance()->IsInternetReachable();
}

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::ranges::find(list, name) != list.end();
}

/// Keeps the entries that pass; false when none is left, and then the entries are as they were.
template <class Predicate>
bool Keep(AdWrapper::Entries& entries, Predicate passes) {
    // Collected apart from the input, so that a filter that rejects everything leaves the caller's
    // list intact.
    AdWrapper::Entries kept;
    for (const Entry& entry : entries) {
        if (passes(entry)) kept.push_back(entry);
    }
    if (kept.empty()) return false;
    entries = std::move(kept);
    return true;
}

}  // namespace

AdWrapper::AdWrapper() = default;
// Defined where MasterKey is a complete type, which destroying the owned key requires.
AdWrapper::~AdWrapper() = default;

bool AdWrapper::CanRegister(const std::string& moduleKey) {
    return AdvertisementHelper::CanRegisterService(moduleKey);
}

void AdWrapper::Register(const std::shared_ptr<AdWrapper>& wrapper, const std::string& moduleKey) {
    AdvertisementHelper::RegisterAdvertisement(wrapper, moduleKey);
}

std::vector<std::shared_ptr<AdWrapper>> AdWrapper::AllRegistered() {
    std::vector<std::shared_ptr<AdWrapper>> wrappers;
    for (const auto& service : AdvertisementHelper::RegisteredServices()) wrappers.push_back(service->Wrapper());
    return wrappers;
}

// The name is the contract with AdHandler::Awake, which cuts off the ending to find the service:
// key "abc" gives "ABCAdHandler".
Ref<GameObject> AdWrapper::MakeHandlerHost() const {
    const Ref<GameObject> host = GameObject::Create(Strings::ToUpper(m_ModuleKey) + AdHandler::HANDLER_PREFIX);
    // A scene change would otherwise destroy the handler in mid-run, and its OnDestroy would
    // report an early result.
    DontDestroyOnLoad(host);
    return host;
}

// The module key must be set before this runs, because both saved names are built from it.
void AdWrapper::OnWrapperLoaded() {
    FIRST_LAUNCH_KEY = m_ModuleKey + "_FirstLaunch";
    PROMO_POPUP_KEY = m_ModuleKey + "_PromoPopup";
    const Ref<SaveManager> save = SaveManager::Instance();
    // A missing record counts as the first launch. The record is set to false at once, but the
    // member stays true for the rest of this session, and ServiceRules reads the member.
    m_IsFirstLaunch = save->Load(FIRST_LAUNCH_KEY, true);
    save->Save(FIRST_LAUNCH_KEY, false);
}

void AdWrapper::CreateConfiguration() {
    if (m_Configuration) return;
    m_Configuration = GetWrapperConfiguration();
    if (!m_Configuration) return;
    // Removing before adding leaves a single subscription if the configuration object already had
    // this one. Both come before Load, so that a response arriving during the load is not missed.
    m_Configuration->ServerResponseReceived.Remove(this, &AdWrapper::OnResponseReceivedFromServer);
    m_Configuration->ServerResponseReceived.Add(this, &AdWrapper::OnResponseReceivedFromServer);
    m_Configuration->Load();
}

void AdWrapper::OnResponseReceivedFromServer(TavixStudios::Configurations::DynamicConfiguration&) {
    // Initialize refuses to run until this is set. If the framework is already initialized, its
    // services are initialized again, so that this one gets its turn.
    m_IsUpdatedFromServer = true;
    if (AdvertisementHelper::Initialized()) AdvertisementHelper::InitializeServices();
}

void AdWrapper::Initialize() {
    if (m_IsInitialized || !m_IsUpdatedFromServer) return;
    TavixInternetReachability::Instance()->RegisterCallback({this, &AdWrapper::OnReachabilityChanged});
    m_IsInitialized = true;
}

void AdWrapper::OnReachabilityChanged(bool isReachable) {
    if (isReachable) CreateConfiguration();
}

// A missing or disabled configuration leaves the service without a ready status, cache list or
// start time.
void AdWrapper::SetInitComplete() {
    if (!m_Configuration || !m_Configuration->Enabled()) return;
    AdvertisementHelper::UpdateReadyStatus();
    LoadAdIdsForCache();
    if (m_Configuration->PreloadOnInitialize()) PreloadService(nullptr);
    // ServiceRules measures the session's waiting time from this moment.
    m_InitializationTime = AdUtils::GetUnixTimestamp();
}

// Only entries not yet in the map are added, so a repeated call keeps the statuses already
// recorded.
void AdWrapper::LoadAdIdsForCache() {
    if (!m_Configuration) return;
    for (const Entry& entry : m_Configuration->Locations()) {
        const bool known = std::ranges::any_of(m_CacheMap, [&](const auto& cached) { return cached.first == entry; });
        if (!known) m_CacheMap.emplace_back(entry, eCacheStatus::UNKNOWN);
    }
}

void AdWrapper::LoadMasterKey() {
    if (m_MasterKey) return;
    // The key is lowered for the path, so module keys that differ only in case lead to the same
    // one.
    const std::string path = MASTER_KEY_PATH + Strings::ToLower(m_ModuleKey);
    m_MasterKey = std::make_unique<MasterKey>(path);
    m_MasterKey->Load(MasterKey::SaltFor(path));
}

Ref<AdHandler> AdWrapper::CurrentInstance() {
    CreateInstance();
    return m_CurrentAdHandler;
}

void AdWrapper::TriggerTimedCleanUp() {
    if (m_CurrentAdHandler) m_CurrentAdHandler->StartTimedCleanUp();
}

// Keeps the order of the configuration, which later decides between entries of equal priority.
// Without a configuration the list is empty.
AdWrapper::Entries AdWrapper::EnabledEntries(const std::string& location) const {
    Entries entries;
    if (!m_Configuration) return entries;
    for (const Entry& entry : m_Configuration->Locations()) {
        if (entry.Enabled && entry.Location == location) entries.push_back(entry);
    }
    return entries;
}

AdWrapper::Entries AdWrapper::SortedByPriority(Entries entries) {
    // Stable, so priorities 2, 1, 1 put the two entries of priority 1 first, in their configured
    // order.
    std::ranges::stable_sort(entries, {}, &Entry::Priority);
    return entries;
}

// Stops at the first entry that is not loaded, so the answers true, false, true give false. Types
// without a check, such as Banner, leave the status as it was. Callers compare the result with
// true or false explicitly, one to skip a load and the other to refuse a display.
AdWrapper::LoadStatus AdWrapper::CheckAdLoadStatus(const Entries& sortedEntries) {
    LoadStatus status;
    for (const Entry& entry : sortedEntries) {
        switch (AdExtensions::AdType(entry)) {
            case AdConfig::AdType::Interstitial: status = IsInterstitialLoaded(entry); break;
            case AdConfig::AdType::Video: status = IsVideoAdLoaded(entry); break;
            case AdConfig::AdType::Reward: status = IsRewardAdLoaded(entry); break;
            case AdConfig::AdType::HubButton: status = IsHubButtonAdLoaded(entry); break;
            default: break;
        }
        if (status == false) break;
    }
    return status;
}

// Loads the enabled entries of all locations. Entries that share an Id and a type need one load,
// and the first in the configuration's order stands for them.
void AdWrapper::PreloadService(ResultCallback callback) {
    if (!m_Configuration || !m_Configuration->Enabled() || !IsInternetReachable()) return callback(false);
    Entries entries;
    for (const Entry& entry : m_Configuration->Locations()) {
        if (!entry.Enabled) continue;
        const bool seen = std::ranges::any_of(
            entries, [&](const Entry& kept) { return kept.Id == entry.Id && kept.Type == entry.Type; });
        if (!seen) entries.push_back(entry);
    }
    if (entries.empty()) return callback(false);
    const Entries sorted = SortedByPriority(std::move(entries));
    // Everything needed is loaded, so the caller gets its answer without a handler being created.
    if (CheckAdLoadStatus(sorted) == true) return callback(true);
    HandlePreloadAdvertisement(sorted, std::move(callback));
}

void AdWrapper::PreloadAdvertisement(const std::string& location, const std::string&, int frequency,
                                     ResultCallback callback) {
    if (!m_Configuration || !m_Configuration->Enabled() || !IsInternetReachable()) return callback(false);
    Entries entries = EnabledEntries(location);
    if (entries.empty()) return callback(false);
    const Entries sorted = SortedByPriority(std::move(entries));
    // One passing entry is enough here, and the whole list is then loaded, not just the entries
    // that passed.
    const bool anyPasses =
        std::ranges::any_of(sorted, [&](const Entry& entry) { return FrequencyCheck(entry, frequency, location); });
    if (!anyPasses) return callback(false);
    if (CheckAdLoadStatus(sorted) == true) return callback(true);
    // Comes before the cap is tested, so that a rewarded request with nothing counted yet starts
    // its daily window now.
    for (const Entry& entry : sorted) UpdateMaxAdsTimeStamp(AdExtensions::AdType(entry));
    if (MaxAdsPerDayShown(sorted)) return callback(false);
    HandlePreloadAdvertisement(sorted, std::move(callback));
}

// Checks only that the entries are enabled and belong to the location. The rules of
// CanShowInterstitial are not applied on this path.
void AdWrapper::ShowAd(const std::string& location, float reward, ResultCallback callback) {
    ShowSorted(SortedByPriority(EnabledEntries(location)), reward, std::move(callback));
}

void AdWrapper::ShowInterstitial(const std::string& location, const std::string& locationPrefix, float reward,
                                 int frequency, ResultCallback callback, bool ignoreTimers) {
    Entries entries;
    // Fills the list with the entries that passed, so an entry rejected by a rule is not tried
    // later as a fallback.
    if (CanShowInterstitial(location, locationPrefix, entries, frequency, ignoreTimers) != Result::SUCCESS)
        return callback(false);
    ShowSorted(SortedByPriority(std::move(entries)), reward, std::move(callback));
}

void AdWrapper::ShowSorted(const Entries& sorted, float reward, ResultCallback callback) {
    if (!m_RewardInfo) m_RewardInfo = std::make_shared<AdRewardInfo>();
    // The reward object is reused between requests, so the amount has to be set again for each
    // one.
    m_RewardInfo->SetAmount(reward);
    AdvertisementHelper::MoveToNextService();
    // With preloading required, a list that is not loaded is refused instead of being loaded now.
    // Each entry is logged with the reason before the caller gets false.
    if (m_Configuration && m_Configuration->PreloadRequired() && CheckAdLoadStatus(sorted) == false) {
        for (const Entry& entry : sorted) {
            TelemetryEvent event = AdvertisementTelemetry::GetTelemetryEvent(
                {AdHandler::AD_DISPLAY_REQUEST, entry, Strings::ToUpper(m_ModuleKey), true});
            event.AddParameter(AdHandler::ERROR_CODE, "NO_AD_CACHED");
            AdvertisementTelemetry::LogEvent(event);
        }
        return callback(false);
    }
    HandleAd(sorted, std::move(callback));
}

void AdWrapper::HandlePreloadAdvertisement(const Entries& sortedEntries, ResultCallback callback) {
    // A handler keeps its position in its list and reports once, so a new list needs a new
    // handler.
    CleanHandlerInstance();
    CreateInstance();
    if (!m_CurrentAdHandler) return callback(false);
    m_CurrentAdHandler->ManagePreloadAd(sortedEntries, std::move(callback), {this, &AdWrapper::OnCacheSuccess});
}

void AdWrapper::OnCacheSuccess(Entry entry) {
    m_CachedAd = std::move(entry);
}

// Shows at once when preloading is required, since the loading was done earlier, or when there is
// no configuration. Otherwise one handler loads and a second one shows. If no handler can be made,
// the caller gets false and no location time is recorded.
void AdWrapper::HandleAd(const Entries& sortedEntries, ResultCallback callback) {
    CleanHandlerInstance();
    CreateInstance();
    if (!m_CurrentAdHandler) return callback(false);
    const bool testMode = m_Configuration && m_Configuration->TestModeEnabled();
    if (!m_Configuration || m_Configuration->PreloadRequired()) {
        m_CurrentAdHandler->ManageAd(sortedEntries, std::move(callback), testMode);
    } else {
        // Load first, then show what loaded, with a handler of its own.
        auto thenShow = [this, sortedEntries, callback, testMode](bool success) {
            if (!success) return callback(false);
            CleanHandlerInstance();
            CreateInstance();
            if (!m_CurrentAdHandler) return callback(false);
            m_CurrentAdHandler->ManageAd(sortedEntries, callback, testMode);
        };
        m_CurrentAdHandler->ManagePreloadAd(sortedEntries, {this, std::move(thenShow)}, nullptr);
    }
    const std::vector<std::string>* ignored = m_Configuration ? m_Configuration->IgnoreTimeLocations() : nullptr;
    const double now = AdUtils::GetUnixTimestamp();
    for (const Entry& entry : sortedEntries) {
        // Records the time of the request, not of the display, and TimerCheck compares against it.
        // Locations on the ignore list get no time.
        if (!ignored || !Contains(*ignored, entry.Location)) m_LocationTimer[entry.Location] = now;
    }
}

void AdWrapper::RefreshCache() {
    // Among entries of one Id, only the first of each type is loaded.
    std::vector<std::pair<Entry, eCacheStatus>> kept;
    for (const auto& cached : m_CacheMap) {
        const auto first = std::ranges::find_if(kept, [&](const auto& k) { return k.first.Id == cached.first.Id; });
        if (first != kept.end() && first->first.Type == cached.first.Type) continue;
        kept.push_back(cached);
    }
    m_CacheMap = std::move(kept);

    Entries entries;
    for (const auto& cached : m_CacheMap) entries.push_back(cached.first);
    const Entries sorted = SortedByPriority(std::move(entries));
    CleanHandlerInstance();
    CreateInstance();
    if (!m_CurrentAdHandler) return;
    // Subscribed before the list is handed over, so that the first entry's outcome is also
    // received.
    m_CurrentAdHandler->RefreshCacheCallback().Add(
        AdHandler::RefreshCallback(this, &AdWrapper::OnCacheRefreshCompleted));
    m_CurrentAdHandler->ManagePreloadAd(sorted, nullptr, {this, &AdWrapper::OnCacheSuccess});
}

void AdWrapper::OnCacheRefreshCompleted(Entry entry, eCacheStatus status) {
    for (auto& cached : m_CacheMap) {
        // Equality includes the identity of the required keys. It holds because the handler's
        // entries are copies of those in the map and share their tables.
        if (cached.first == entry) cached.second = status;
    }
}

// The rules.

Result AdWrapper::CanShowInterstitial(const std::string& location, const std::string& locationPrefix, int frequency,
                                      bool ignoreTimers) {
    // The caller wants only the verdict, so the narrowed list is dropped.
    Entries entries;
    return CanShowInterstitial(location, locationPrefix, entries, frequency, ignoreTimers);
}

// Runs both groups of rules even if the first fails, so that the result can name several reasons.
// Being offline at a location without enabled entries gives INTERNET_UNREACHABLE together with
// NO_ADS_IN_LOCATION_ENABLED.
Result AdWrapper::CanShowInterstitial(const std::string& location, const std::string& locationPrefix, Entries& entries,
                                      int frequency, bool ignoreTimers) {
    entries = EnabledEntries(location);
    Result flags = ServiceRules(Result::SUCCESS, ignoreTimers);
    flags = LocationRules(flags, location, locationPrefix, entries, frequency);
    // Looks at the list after filtering but before sorting, so the first entry here is the first
    // in the configuration's order.
    if (!entries.empty() && entries.front().Type == "Reward")
        RewardAdsTelemetry::UpdateRewardedAdsEligibility(flags == Result::SUCCESS);
    return flags;
}

// Adds a flag for each rule that fails instead of stopping at the first. Without a configuration
// only the disabled and internet flags can be added, because the other rules need its values.
Result AdWrapper::ServiceRules(Result previousResult, bool ignoreTimer) {
    Result flags = previousResult;
    if (!m_Configuration || !m_Configuration->Enabled()) flags = flags | Result::ADVERTISEMENT_DISABLED;
    if (!IsInternetReachable()) flags = flags | Result::INTERNET_UNREACHABLE;
    // This is the type set by the handler that last took an entry, not the type of the entries
    // being checked.
    const AdConfig::AdType current = AdvertisementHelper::CurrentAdType();
    if (m_IsFirstLaunch && m_Configuration && !m_Configuration->InterstitialsFirstRun() &&
        current != AdConfig::AdType::None && current != AdConfig::AdType::HubButton)
        flags = flags | Result::FIRST_LAUNCH_CHECK_FAILED;
    if (!ignoreTimer && m_Configuration) {
        const int minutesPlayed = SaveManager::Instance()->Load(PlayTimeTracker::TOTAL_PLAY_TIME, 0);
        if (minutesPlayed < m_Configuration->MinutesBeforeFirstAd())
            flags = flags | Result::SHOW_MINUTES_BEFORE_FIRST_AD_FAILED;
        if (AdUtils::GetSecondsSinceInitialization(m_InitializationTime) <
            m_Configuration->SecondsBeforeFirstAdForSession())
            flags = flags | Result::SESSION_PLAY_TIME_BEFORE_FIRST_AD_FAILED;
        const double sinceShown = AdUtils::GetSecondsSinceDisplayed(AdvertisementHelper::LastShownTime());
        // The comparison is strict, so with a limit of 30 seconds an advertisement is allowed
        // again at exactly 30. The limit comes from the shared configuration and applies across
        // services.
        if (sinceShown < AdvertisementHelper::Configuration()->SecondsBetweenInterstitials())
            flags = flags | Result::GLOBAL_TIMER_FAILED;
    }
    return flags;
}

// Stops at the first rule that fails and adds only its flag to the earlier result. The filters
// work in place, so each rule sees only what the previous ones left, and on success the list holds
// the entries that may be shown. After a failure the list may already be partly narrowed.
Result AdWrapper::LocationRules(Result previousResult, const std::string& location, const std::string& locationPrefix,
                                Entries& entries, int frequency) {
    const auto fail = [previousResult](Result flag) { return previousResult | flag; };
    if (entries.empty()) return fail(Result::NO_ADS_IN_LOCATION_ENABLED);
    if (MaxAdsPerDayShown(entries)) return fail(Result::MAX_ADS_SHOWN_TODAY);
    // An empty requested prefix skips this filter altogether.
    if (!locationPrefix.empty() && !Keep(entries, [&](const Entry& entry) {
            return entry.LocationPrefix.empty() || entry.LocationPrefix == locationPrefix;
        }))
        return fail(Result::LOCATION_PREFIX_UNDEFINED);

    // The switch counts where the settings screen offers it, or where there is no settings record to say.
    const auto settings = TavixStudios::Settings::Initialization::SettingsInitializer::Configuration();
    const bool isSectionShown =
        !settings || settings->IsSectionEnabled(TavixStudios::Settings::Configurations::SectionIds::ADVERTISEMENTS);
    const bool isSwitchedOff = AdvertisementHelper::CanToggleAdvertisement() && isSectionShown &&
                               !TavixStudios::Settings::Configurations::UserPreferences::AdvertisementsEnabled();
    // Players who switched advertisements off still get the whitelisted entries, so this fails
    // only when there are none.
    if (isSwitchedOff && !Keep(entries, [](const Entry& entry) { return entry.IsWhiteListed; }))
        return fail(Result::PROMO_TOGGLE_DISABLED);
    // May also narrow the list, although it is called as a test.
    if (!CheckConditionalRules(entries)) return fail(Result::CONDITIONAL_LOCATION_SHOWN);
    if (!Keep(entries, [&](const Entry& entry) { return FrequencyCheck(entry, frequency, location); }))
        return fail(Result::FREQUENCY_CHECK_FAILED);
    if (!Keep(entries, [&](const Entry& entry) { return TimerCheck(entry); })) return fail(Result::AD_TIMER_FAILED);
    if (!Keep(entries, [](const Entry& entry) { return entry.CheckRequiredKeys(); }))
        return fail(Result::REQUIRED_KEY_CHECK_FAILED);
    return previousResult;
}

bool AdWrapper::CheckConditionalRules(Entries& entries) const {
    const std::string key = Strings::ToUpper(m_ModuleKey);
    for (const auto& rule : AdvertisementHelper::Configuration()->ConditionalLocations()) {
        // A rule that names no services applies to all of them. Names are compared with the
        // upper-case module key.
        if (!rule.ServicesToCheck.empty() && !Contains(rule.ServicesToCheck, key)) continue;
        for (const std::string& checked : rule.LocationsCheckedForCondition) {
            if (!AdvertisementStatusHandler::DidShowAdAtLocation(checked, rule.ServicesToCheck)) continue;
            // The rule acts when a checked location has had its advertisement and the location now
            // being shown is on the skip list. Whitelisted entries are then all that remain, and
            // without them the request is refused.
            if (Contains(rule.SkipDisplayForTheseLocations, AdvertisementHelper::LocationBeingShown()) &&
                !Keep(entries, [](const Entry& entry) { return entry.IsWhiteListed; }))
                return false;
            // One checked location is enough to trigger a rule; further ones would only repeat the
            // same filter.
            break;
        }
    }
    return true;
}

bool AdWrapper::FrequencyCheck(const Entry& entry, int attemptFrequency, const std::string&) {
    // The sign is ignored, so -3 works like 3: attempt 6 passes and attempt 7 does not. Testing
    // for 0 first also prevents a division by zero in the remainder.
    const int frequency = std::abs(entry.PaidFrequency);
    return frequency != 0 && attemptFrequency % frequency == 0;
}

bool AdWrapper::TimerCheck(const Entry& entry) {
    const std::vector<std::string>* ignored = m_Configuration ? m_Configuration->IgnoreTimeLocations() : nullptr;
    if (!ignored || Contains(*ignored, entry.Location)) return true;
    const auto recorded = m_LocationTimer.find(entry.Location);
    // No time is recorded for this location, so there is nothing to wait for.
    if (recorded == m_LocationTimer.end()) return true;
    // The recorded time is shared by a location, but each entry has its own interval. After 40
    // seconds an entry with 30 passes and one with 60 does not.
    return AdUtils::GetSecondsSinceDisplayed(recorded->second) >= entry.SecondsBetweenInterstitials;
}

// The daily cap of rewarded advertisements.

bool AdWrapper::MaxAdsPerDayShown(const Entries& entries) {
    // An expired window is renewed before the cap is tested, or a reached cap would refuse for good.
    RenewExpiredDailyWindow();
    const int shownToday = SaveManager::Instance()->Load(ADS_SHOWN_TODAY_COUNT, 0);
    for (const Entry& entry : entries) {
        if (entry.MaxAdsPerDay == 0) return false;
        // The cap itself is already too many: with a cap of 5, a count of 4 allows one more and a
        // count of 5 refuses.
        if (entry.Type == "Reward") return shownToday >= entry.MaxAdsPerDay;
    }
    return false;
}

void AdWrapper::UpdateMaxAdsTimeStamp(AdConfig::AdType adType) {
    if (adType != AdConfig::AdType::Reward) return;
    const Ref<SaveManager> save = SaveManager::Instance();
    // Nothing has been counted yet, so the window starts now. Once something is counted, the start
    // stays put until the window expires.
    if (save->Load(ADS_SHOWN_TODAY_COUNT, 0) == 0)
        save->Save(FIRST_SHOWN_DAILY_AD, AdUtils::GetValidatedUnixTimestamp());
    RenewExpiredDailyWindow();
}

void AdWrapper::RenewExpiredDailyWindow() {
    const Ref<SaveManager> save = SaveManager::Instance();
    const float now = AdUtils::GetValidatedUnixTimestamp();
    // Without a saved start the span is 0, so nothing is reset.
    const float first = save->Load(FIRST_SHOWN_DAILY_AD, now);
    const double hours = (static_cast<double>(now) - static_cast<double>(first)) / SECONDS_IN_A_HOUR;
    // Part hours are dropped, so the window ends only after FULL_DAY whole hours. If the clock
    // went back, the span is negative and nothing is renewed.
    if (static_cast<int>(hours) >= FULL_DAY) {
        // The start and the count are reset together, because a new start with the old count would
        // carry a reached cap into the next window.
        save->Save(FIRST_SHOWN_DAILY_AD, now);
        save->Save(ADS_SHOWN_TODAY_COUNT, 0);
    }
}

}  // namespace Tavix::Advertisements
