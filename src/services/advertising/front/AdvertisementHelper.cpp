/*
 * Queues requests to show or preload advertisements and serves them one at a time, trying the
 * configured services in turn until one succeeds. A request passes from Enqueue through
 * ProcessQueue to DisplayAd or PreloadAd; the service's answer returns through a result callback,
 * which either tries the next service or finishes and starts the next request. FrontState holds
 * what these steps share, and its current service acts as the lock between requests. Initialize
 * must load the saved values before it asks for the configuration, because the server's reply is
 * compared with them. The later part answers questions of policy, age and country.
 */
#include "services/advertising/front/AdvertisementHelper.h"

#include <algorithm>
#include <deque>
#include <optional>

#include "core/patterns/ServiceLocator.h"
#include "core/web/TavixInternetReachability.h"
#include "engine/base/AppState.h"
#include "engine/base/DateTime.h"
#include "engine/base/Strings.h"
#include "media/audio/AudioManager.h"
#include "persistence/config/IConfigurationSource.h"
#include "persistence/save/SaveManager.h"
#include "services/advertising/module/AdvertisementConsole.h"
#include "services/advertising/services/AdStatusListener.h"
#include "services/advertising/services/AdUtils.h"
#include "services/advertising/services/PlayTimeTracker.h"
#include "services/advertising/services/TimedAdService.h"
#include "services/advertising/telemetry/AdvertisementTelemetry.h"
#include "services/advertising/wrappers/AdWrapper.h"
#include "services/network/telemetry/TavixNetworkTelemetry.h"
#include "services/settings/agegate/AgeGateConfiguration.h"
#include "telemetry/front/TavixTelemetry.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/flow/screens/View.h"

using namespace Engine;

namespace Tavix::Advertisements {
namespace {

using Configs = AdvertisementHelperConfiguration;
using Status = AdStatusListener::Status;
using RequestType = AdRequest::eType;

// Everything the functions below share. ClearRegistry replaces it as a whole, so anything added
// here is reset with it, event subscribers included.
struct FrontState {
    AdvertisementHelper::ServiceList m_Advertisements;  // in registration order
    std::optional<AdRequest> m_CurrentProcessingAdRequest;
    std::shared_ptr<AdService> m_CurrentProcessingAdService;  // while set, no other request starts
    std::deque<std::string> m_ListOfAdServices;               // keys still to try for the current request
    // A copy of the saved counts, filled per location by LoadAttempt. The count is passed to the
    // wrappers as the frequency of the location.
    std::map<std::string, int> m_LocationAttemptCount;
    // Where a CYCLE round starts in the configured list; kept in the save.
    int m_AdServiceIndex = 0;
    bool m_IsAttemptingToShowAd = false;
    bool m_InitializeStarted = false;
    bool m_InitializeCompleted = false;
    // Separate from the two flags above because ResetAll clears those and leaves this one, which
    // records that a reply has arrived at all.
    bool m_OnServerResponseReceived = false;
    std::string m_LastCountryInitialized;
    std::string m_LocationBeingShown;
    std::string m_LocationBeingCached;
    std::string m_LocationPrefix;
    std::string m_ViewLocation;
    std::string m_SecondaryAdService;
    std::string m_LastServedService;
    Owned<Configs> m_Configuration;
    AdConfig::AdType m_CurrentAdType = AdConfig::AdType::Interstitial;
    AdConfig::AdEntry m_LastCachedRewardAd;
    std::unique_ptr<PlayTimeTracker> m_PlayTimeTracker;
    double m_LastShownTime = 0.0;  // Unix seconds; not kept across launches
    float m_RequestedReward = 0.0f;
    bool m_IgnorePlaytimeTimer = false;
    // A veto that the application can replace. It is asked before each service is tried, and the
    // initial one allows everything.
    Callback<bool()> m_CanShowAdvertisements = [] { return true; };

    UniqueEvent<> m_OnAdSuccess;
    UniqueEvent<> m_OnAdFailure;
    UniqueEvent<> m_OnAdResult;
    UniqueEvent<AdRewardInfo::eRewardResult, const AdRewardInfo&> m_OnAdRewardResult;
    UniqueEvent<bool, const std::string&> m_OnPreloadResult;
    UniqueEvent<bool, const std::string&> m_OnRewardPreloadResult;
    UniqueEvent<> m_AdvertisementsReady;
    UniqueEvent<> m_OnServerResponseReceivedCallback;
};

FrontState& State() {
    return AppState<FrontState>();
}

// Whatever ends an advertisement, refused ones included, gives the sound back.
[[maybe_unused]] const bool kIsSoundGivenBack = [] {
    // The hook is registered during static initialisation, before any audio manager can have been
    // created by ordinary code.
    AudioManager::AddWakeHook([](AudioManager& audio) {
        AdvertisementHelper::OnAdResult().Add(&audio, &AudioManager::OnAdFinished);
        AdvertisementHelper::OnAdRewardResult().Add(&audio, &AudioManager::OnRewardAdFinished);
    });
    return true;
}();

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::ranges::find(list, name) != list.end();
}

bool IsInternetReachable() {
    return TavixInternetReachability::Instance()->IsInternetReachable();
}

void ProcessQueue();
void DisplayAd(const AdRequest& request);
void PreloadAd(const AdRequest& request);
void CacheAdvertisement();
void ShowAd(bool ignoreTimers);
void ShowAdvertisementFinished();

// Notes the view on which the request was made, since the request may wait in the queue while the
// player moves on. DisplayAd later compares it with the view then showing.
void Enqueue(Advertisement ad, RequestType type) {
    AdRequest request(std::move(ad), type);
    const std::string view = FlowManagerUtility::CurrentViewName();
    if (!view.empty()) request.SetViewLocation(view);
    AdRequestQueue::Add(std::move(request));
    ProcessQueue();
}

void ProcessQueue() {
    FrontState& state = State();
    // A current service means a request is still being served. Whichever function finishes that
    // request releases the service and calls here again, so nothing is lost by returning.
    if (state.m_CurrentProcessingAdService) return;
    state.m_CurrentProcessingAdRequest = AdRequestQueue::Get();
    if (!state.m_CurrentProcessingAdRequest || !state.m_CurrentProcessingAdRequest->Ad()) return;
    // A copy, because finishing a request resets the one in the state while DisplayAd or PreloadAd
    // may still be using its location.
    const AdRequest request = *state.m_CurrentProcessingAdRequest;
    if (request.Type() == RequestType::PRELOAD_AD || request.Type() == RequestType::PRELOAD_REWARD_AD) {
        PreloadAd(request);
    } else {
        DisplayAd(request);
    }
}

/// The configured keys in the order to try them.
void FillServiceList() {
    // Reads the configuration directly, so it must exist by now. Both callers have gone through
    // Configuration(), which creates it on demand.
    FrontState& state = State();
    state.m_ListOfAdServices.assign(state.m_Configuration->AdServices().begin(),
                                    state.m_Configuration->AdServices().end());
    // Other orders use the list as configured. The test for an empty list also makes the front()
    // calls below valid.
    if (state.m_Configuration->AdPriorityType() != Configs::PriorityType::CYCLE || state.m_ListOfAdServices.empty())
        return;
    const auto rotate = [&] {
        state.m_ListOfAdServices.push_back(state.m_ListOfAdServices.front());
        state.m_ListOfAdServices.pop_front();
    };
    // With A, B, C and an index of 1 the order becomes B, C, A. An index saved for a longer list
    // does no harm, since rotating simply goes round again: 4 gives the same order as 1.
    for (int i = 0; i < state.m_AdServiceIndex; ++i) rotate();
    const auto head = AdvertisementHelper::GetAdServiceFromName(state.m_ListOfAdServices.front());
    // The service that succeeded last goes to the back, so another gets its turn. In the example,
    // if B succeeded last, the order becomes C, A, B.
    if (head && head->Listener()->DidSucceedLastAttempt) rotate();
}

// Ends a preload, whether it succeeded or no service was left. The handler is cleaned while the
// service is still at hand, and the service is released before ProcessQueue, which would otherwise
// return at once.
void FinishedCaching() {
    FrontState& state = State();
    state.m_LocationBeingCached.clear();
    state.m_CurrentProcessingAdRequest.reset();
    if (state.m_CurrentProcessingAdService) state.m_CurrentProcessingAdService->Wrapper()->CleanHandlerInstance();
    state.m_CurrentProcessingAdService = nullptr;
    state.m_ListOfAdServices.clear();
    ProcessQueue();
}

// The cached placement has to be copied first, because FinishedCaching releases the service that
// holds it. The reward lookups prefer this copy to the configured values.
void FinishedCachingReward() {
    FrontState& state = State();
    if (state.m_CurrentProcessingAdService)
        state.m_LastCachedRewardAd = state.m_CurrentProcessingAdService->Wrapper()->CachedAd();
    FinishedCaching();
}

// The location is copied at the start because finishing clears it and may begin another preload. A
// failure is raised for each service that fails, so a false result does not by itself mean that
// the request is over.
void AdResultPreloadCallback(bool success) {
    const std::string location = State().m_LocationBeingCached;
    if (success) {
        FinishedCaching();
    } else {
        CacheAdvertisement();
    }
    State().m_OnPreloadResult.Raise(success, location);
}

void RewardAdResultPreloadCallback(bool success) {
    const std::string location = State().m_LocationBeingCached;
    if (success) {
        FinishedCachingReward();
    } else {
        CacheAdvertisement();
    }
    // Told of each result, so that the telemetry's view of whether rewarded advertisements are
    // available follows the latest attempt.
    RewardAdsTelemetry::UpdateRewardedAdsEligibility(success);
    State().m_OnRewardPreloadResult.Raise(success, location);
}

void PreloadAd(const AdRequest& request) {
    FrontState& state = State();
    state.m_CurrentProcessingAdRequest = request;
    if (state.m_CurrentProcessingAdService) return;
    state.m_LocationBeingCached = request.Ad()->Location();
    // Must be asked before a service is made current, because CanShowAdvertisement answers false
    // while one is.
    if (AdvertisementHelper::CanShowAdvertisement(state.m_LocationBeingCached, state.m_IgnorePlaytimeTimer)) {
        FillServiceList();
        CacheAdvertisement();
    } else if (request.Type() == RequestType::PRELOAD_AD) {
        // A refused preload takes the same path as a failed one. The service list is empty at this
        // point, so CacheAdvertisement goes straight to FinishedCaching and the queue moves on.
        AdResultPreloadCallback(false);
    } else {
        RewardAdResultPreloadCallback(false);
    }
}

// Tries one service from the front of the list and returns; a failed answer brings control back
// here for the next. With the list used up, the preload is finished.
void CacheAdvertisement() {
    FrontState& state = State();
    const bool isRewarded =
        state.m_CurrentProcessingAdRequest && state.m_CurrentProcessingAdRequest->Type() != RequestType::PRELOAD_AD;
    while (!state.m_ListOfAdServices.empty()) {
        const std::string key = Strings::ToUpper(state.m_ListOfAdServices.front());
        state.m_ListOfAdServices.pop_front();
        // A key that names no registered service is a failed attempt, and leaves no earlier service current.
        state.m_CurrentProcessingAdService = AdvertisementHelper::GetAdServiceFromName(key);
        const Action<bool> callback =
            isRewarded ? Action<bool>(&RewardAdResultPreloadCallback) : Action<bool>(&AdResultPreloadCallback);
        // Rewarded advertisements are preloaded only through SDK wrappers. Other services are
        // passed over without a failure being raised, and the loop takes the next key.
        if (isRewarded && state.m_CurrentProcessingAdService &&
            !state.m_CurrentProcessingAdService->Wrapper()->IsAdsSDK())
            continue;
        // The callback itself comes back to CacheAdvertisement for the remaining keys, so this
        // call must return and not go on with the loop.
        if (!state.m_CurrentProcessingAdService) return callback(false);
        // Sent before the wrapper is called, so that the request is on record ahead of whatever
        // answer the wrapper gives.
        state.m_CurrentProcessingAdService->Listener()->SendServiceStatus(Status::AD_CACHE_REQUESTED);
        state.m_CurrentProcessingAdService->Wrapper()->PreloadAdvertisement(state.m_LocationBeingCached, {}, 0,
                                                                            callback);
        return;
    }
    FinishedCaching();
}

// Listeners hear the failure first and then the general result that ShowAdvertisementFinished
// raises. All refusals in DisplayAd and ShowAd end here, so the queue always moves on.
void Fail() {
    State().m_OnAdFailure.Raise();
    ShowAdvertisementFinished();
}

// Checks the request as a whole before any service is tried: advertisements on, location not
// disabled, network reachable, at least one service and an unchanged view. Only then is the
// attempt recorded and counted.
void DisplayAd(const AdRequest& request) {
    FrontState& state = State();
    const std::string& location = request.Ad()->Location();
    // Comes first for a second reason: it creates the configuration if there is none, and the
    // lines below read it directly.
    if (!AdvertisementHelper::IsAdvertisementEnabled()) return Fail();
    if (Contains(state.m_Configuration->ListOfDisabledLocations(), location) || !IsInternetReachable()) return Fail();

    state.m_ViewLocation = FlowManagerUtility::CurrentViewName();
    // A request made on another screen than the one now shown is dropped.
    const bool isSameView = !state.m_ViewLocation.empty() && state.m_ViewLocation == request.ViewLocation();
    FillServiceList();
    if (state.m_ListOfAdServices.empty() || !isSameView) {
        state.m_ViewLocation.clear();
        return Fail();
    }
    // Must be set before IncreaseAttempt, which counts for this location and does nothing while it
    // is empty.
    state.m_LocationBeingShown = location;
    state.m_LocationPrefix = request.Ad()->LocationPrefix();
    state.m_IsAttemptingToShowAd = true;
    AdvertisementHelper::IncreaseAttempt();
    state.m_RequestedReward = request.Ad()->RewardValue();
    ShowAd(request.Ad()->IgnoreTimersValue());
}

void AdResultCallback(bool success);

void ShowAd(bool ignoreTimers) {
    FrontState& state = State();
    const std::string view = FlowManagerUtility::CurrentViewName();
    // Checked again for each service, since the player may have changed screens while an earlier
    // one was failing. An empty list here means that all services have been tried.
    if (view.empty() || view != state.m_ViewLocation || state.m_ListOfAdServices.empty()) return Fail();
    const std::string key = Strings::ToUpper(state.m_ListOfAdServices.front());
    state.m_ListOfAdServices.pop_front();
    if (!state.m_CanShowAdvertisements()) return Fail();

    // DisplayAd has already counted this attempt, so a location with 4 saved attempts arrives here
    // with 5.
    const auto counted = state.m_LocationAttemptCount.find(state.m_LocationBeingShown);
    const int frequency = counted == state.m_LocationAttemptCount.end() ? 0 : counted->second;
    state.m_CurrentProcessingAdService = AdvertisementHelper::GetAdServiceFromName(key);
    // A configured name without a registered service counts as a failed attempt, which leads on to
    // the next name.
    if (!state.m_CurrentProcessingAdService) return AdResultCallback(false);

    state.m_CurrentProcessingAdService->Listener()->SendServiceStatus(Status::AD_DISPLAY_REQUESTED);
    const std::shared_ptr<AdWrapper> wrapper = state.m_CurrentProcessingAdService->Wrapper();
    // Ignoring the timers uses the wrapper's direct call; the ordinary call also gets the prefix
    // and frequency, so that the wrapper can apply its rules.
    if (ignoreTimers) {
        wrapper->ShowAd(state.m_LocationBeingShown, state.m_RequestedReward, &AdResultCallback);
    } else {
        wrapper->ShowInterstitial(state.m_LocationBeingShown, state.m_LocationPrefix, state.m_RequestedReward,
                                  frequency, &AdResultCallback, false);
    }
}

// The answer for one service. A success requires a current service, because its name and listener
// are used; the one local call made without a service passes false.
void AdResultCallback(bool success) {
    FrontState& state = State();
    if (!success) return ShowAd(false);  // the next service, now with its timers

    state.m_LastServedService = state.m_CurrentProcessingAdService->ServiceName();
    SaveManager::Instance()->Save(AdvertisementHelper::LAST_SUCCESSFUL_SERVICE_KEY, state.m_LastServedService);
    // Cleared on all services before it is set on one, so that at most one carries the mark. The
    // CYCLE order and LastSuccessfullAdService both rely on that.
    for (const auto& service : state.m_Advertisements) service->Listener()->DidSucceedLastAttempt = false;
    state.m_CurrentProcessingAdService->Listener()->DidSucceedLastAttempt = true;
    // A hub button leaves the time alone, so it does not postpone the advertisements that are
    // spaced by it.
    if (state.m_CurrentAdType != AdConfig::AdType::HubButton) state.m_LastShownTime = AdUtils::GetUnixTimestamp();
    // This and the daily count depend on the current type, which ShowAdvertisementFinished sets to
    // None, so they have to come before it.
    AdWrapper::UpdateMaxAdsTimeStamp(state.m_CurrentAdType);
    AdvertisementHelper::UpdateAdsShownToday();
    state.m_OnAdSuccess.Raise();
    ShowAdvertisementFinished();
}

// Common end of success and failure. The attempt's state is cleared before the result is raised,
// so a listener can ask for another advertisement from inside its handler and have it start. The
// last ProcessQueue then finds a current service and leaves it alone.
void ShowAdvertisementFinished() {
    FrontState& state = State();
    state.m_IsAttemptingToShowAd = false;
    state.m_ListOfAdServices.clear();
    state.m_LocationBeingShown.clear();
    state.m_CurrentAdType = AdConfig::AdType::None;
    if (state.m_CurrentProcessingAdService) state.m_CurrentProcessingAdService->Wrapper()->CleanHandlerInstance();
    state.m_CurrentProcessingAdService = nullptr;
    state.m_CurrentProcessingAdRequest.reset();
    state.m_RequestedReward = 0.0f;
    state.m_OnAdResult.Raise();
    ProcessQueue();
}

// Runs on each reply, not just the first. Only a reply that comes while Initialize is waiting
// completes the initialisation.
void OnServerResponse(TavixStudios::Configurations::DynamicConfiguration&) {
    FrontState& state = State();
    state.m_OnServerResponseReceived = true;
    // Must come before the underage status is saved. A change of country erases the birth year,
    // and the status has to be worked out without it.
    AdvertisementHelper::CheckCountryChange(AdvertisementHelper::ClientCountryCode());
    if (state.m_InitializeStarted && !state.m_InitializeCompleted) {
        state.m_InitializeCompleted = true;
        state.m_InitializeStarted = false;
    }
    TavixTelemetry::SetUserProperty("AD_PRIORITY_TYPE", EnumName(state.m_Configuration->AdPriorityType()));
    AdvertisementHelper::UpdateUnderageStatus();
    state.m_OnServerResponseReceivedCallback.Raise();
}

}  // namespace

// Requests.

void AdvertisementHelper::ShowAdvertisement(const std::string& location, float reward,
                                            const std::string& locationPrefix, bool ignoreTimers) {
    Enqueue(Advertisement(location, reward, locationPrefix, ignoreTimers), RequestType::SHOW_AD);
}

void AdvertisementHelper::ShowInterstitial(const std::string& location, float reward,
                                           const std::string& locationPrefix) {
    ShowAdvertisement(location, reward, locationPrefix, false);
}

// Carries no reward amount and no prefix.
void AdvertisementHelper::ShowRewardAdvertisement(const std::string& location, bool ignoreTimers) {
    Enqueue(Advertisement(location, 0.0f, {}, ignoreTimers), RequestType::SHOW_REWARD_AD);
}

void AdvertisementHelper::PreloadAdvertisement(const std::string& location, bool ignorePlaytimeTimer) {
    State().m_IgnorePlaytimeTimer = ignorePlaytimeTimer;
    Enqueue(Advertisement(location, 0.0f), RequestType::PRELOAD_AD);
}

void AdvertisementHelper::PreloadRewardAdvertisement(const std::string& location, bool ignorePlaytimeTimer) {
    State().m_IgnorePlaytimeTimer = ignorePlaytimeTimer;
    Enqueue(Advertisement(location, 0.0f), RequestType::PRELOAD_REWARD_AD);
}

// Turns a reported telemetry event into an advertisement request, using the event's name as the
// location. The name must be in the configured list exactly, and ADIMPRESSION is refused even if
// it is listed.
void AdvertisementHelper::ShowTelemetryInterstitial(const std::string& eventName, std::string_view locationPrefix) {
    if (!IsAdvertisementEnabled() || eventName == "ADIMPRESSION") return;
    if (!Contains(Configuration()->ListOfEnabledTelemetryLocations(), eventName)) return;
    ShowAdvertisement(eventName, 0.0f, std::string(locationPrefix), false);
}

// Start-up and configuration.

void AdvertisementHelper::Initialize() {
    FrontState& state = State();
    // A second call is ignored while the first still waits for its reply. Once initialisation is
    // complete, a further call runs through again.
    if (state.m_InitializeStarted && !state.m_InitializeCompleted) return;
    state.m_InitializeStarted = true;
    AdvertisementConsole::Load();
    const Ref<SaveManager> save = SaveManager::Instance();
    // On a first launch the current country is taken as the last one, so no change is seen. It has
    // to be loaded before UpdateConfiguration, whose reply compares the new country with it.
    state.m_LastCountryInitialized = save->Load(LAST_COUNTRY_INITIALIZED, ClientCountryCode());
    state.m_AdServiceIndex = save->Load(ADVERTISEMENT_INDEX_SAVE_KEY, state.m_AdServiceIndex);
    state.m_LastServedService = save->Load(LAST_SUCCESSFUL_SERVICE_KEY, state.m_LastServedService);
    AdvertisementTelemetry::LoadAdWatchedCount();
    UpdateConfiguration();
    state.m_PlayTimeTracker =
        std::make_unique<PlayTimeTracker>(static_cast<float>(DEFAULT_TOTAL_PLAY_TIME_TIMER_VALUE));
    state.m_PlayTimeTracker->StartTimer();
    // Removed first, so that running Initialize again leaves a single subscription.
    TavixTelemetry::EventReported().Remove(&AdvertisementHelper::ShowTelemetryInterstitial);
    TavixTelemetry::EventReported().Add(&AdvertisementHelper::ShowTelemetryInterstitial);
}

// Tells that the server has answered, not that the services themselves are initialised;
// UpdateReadyStatus deals with those.
bool AdvertisementHelper::Initialized() {
    return State().m_InitializeCompleted;
}

// Creates and loads the configuration on first use, so callers need no null check. What they get
// before the server's reply is the initial policy, with advertisements off.
Ref<AdvertisementHelperConfiguration> AdvertisementHelper::Configuration() {
    if (!State().m_Configuration) UpdateConfiguration();
    return State().m_Configuration.Get();
}

void AdvertisementHelper::UpdateConfiguration() {
    FrontState& state = State();
    if (state.m_Configuration) {
        state.m_Configuration->Load();
        return;
    }
    state.m_Configuration = TavixStudios::Configurations::DynamicConfiguration::Create<Configs>();
    // Subscribed before Load, so that a reply to that very load is heard.
    state.m_Configuration->ServerResponseReceived.Remove(&OnServerResponse);
    state.m_Configuration->ServerResponseReceived.Add(&OnServerResponse);
    state.m_Configuration->Load();
}

bool AdvertisementHelper::IsAdvertisementEnabled() {
    return Configuration()->Enabled();
}

// The registry.

void AdvertisementHelper::RegisterAdvertisement(const std::shared_ptr<AdWrapper>& advertisement,
                                                const std::string& serviceName) {
    // A name that is already registered keeps its place in the order but gets a new service and
    // listener, so its status and success mark start over. The name must be in upper case, because
    // the keys used to find it are.
    auto service =
        std::make_shared<AdService>(serviceName, advertisement, std::make_shared<AdStatusListener>(serviceName), 0);
    ServiceList& services = State().m_Advertisements;
    const auto existing = std::ranges::find_if(
        services, [&](const auto& registered) { return registered->ServiceName() == serviceName; });
    if (existing != services.end()) {
        *existing = std::move(service);
    } else {
        services.push_back(std::move(service));
    }
}

// Compares the name as given, without changing its case.
bool AdvertisementHelper::CanRegisterService(const std::string& serviceName) {
    return !GetAdServiceFromName(serviceName);
}

std::shared_ptr<AdService> AdvertisementHelper::GetAdServiceFromName(const std::string& serviceName) {
    for (const auto& service : State().m_Advertisements) {
        if (service->ServiceName() == serviceName) return service;
    }
    return nullptr;
}

const AdvertisementHelper::ServiceList& AdvertisementHelper::RegisteredServices() {
    return State().m_Advertisements;
}

bool AdvertisementHelper::HasAdServicesInRegistry() {
    return !State().m_Advertisements.empty();
}

// Looks at all registered services, whether or not the configuration lists them.
bool AdvertisementHelper::IsUsing3rdPartySDK() {
    return std::ranges::any_of(State().m_Advertisements,
                               [](const auto& service) { return service->Wrapper()->IsAdsSDK(); });
}

// The request queue and the timed advertisements keep their own state and are cleared first.
// Replacing FrontState then drops the services, configuration, counts and all event subscribers,
// and whoever needs the events must subscribe again.
void AdvertisementHelper::ClearRegistry() {
    AdRequestQueue::Clear();
    TimedAdService::CleanUpTimedAd();
    State() = FrontState();
}

void AdvertisementHelper::InitializeServices() {
    FrontState& state = State();
    // Before the first reply the list of services to start is not known. Services already
    // initialised are skipped below, so this can be called again after later replies.
    if (!state.m_OnServerResponseReceived) return;
    for (const std::string& key : state.m_Configuration->AdServices()) {
        const auto service = GetAdServiceFromName(key);
        if (service && !service->Wrapper()->Initialized()) service->Wrapper()->Initialize();
    }
}

// One listed service that is registered but not initialised holds back the event. A name without a
// registered service does not, and an empty list is ready at once. Each call that finds all ready
// raises the event again.
void AdvertisementHelper::UpdateReadyStatus() {
    for (const std::string& key : Configuration()->AdServices()) {
        const auto service = GetAdServiceFromName(key);
        if (service && !service->Wrapper()->Initialized()) return;
    }
    State().m_AdvertisementsReady.Raise();
    TimedAdService::Init();
}

void AdvertisementHelper::PreloadAllServices() {
    // Loops over a copy, so that a wrapper may register services while it preloads without
    // upsetting the iteration.
    for (const auto& service : ServiceList(State().m_Advertisements)) PreloadService(service, nullptr);
}

// With no service the callback is not called, so a caller must not wait for it after naming an
// unknown service.
void AdvertisementHelper::PreloadService(const std::shared_ptr<AdService>& service, Action<bool> callback) {
    if (service) service->Wrapper()->PreloadService(std::move(callback));
}

void AdvertisementHelper::PreloadService(const std::string& serviceName, Action<bool> callback) {
    if (serviceName.empty()) return;
    // Put in upper case here, so that callers may write the name in any case.
    PreloadService(GetAdServiceFromName(Strings::ToUpper(serviceName)), std::move(callback));
}

// Does nothing while a request is being served, because a refresh would disturb the service in
// use. Otherwise it takes the services that are enabled, listed and not already refreshing.
void AdvertisementHelper::RefreshCache() {
    FrontState& state = State();
    if (state.m_CurrentProcessingAdService) return;
    for (const auto& service : ServiceList(state.m_Advertisements)) {
        const auto configuration = service->Wrapper()->Configuration();
        if (!configuration || !configuration->Enabled()) continue;
        if (!Contains(Configuration()->AdServices(), service->ServiceName())) continue;
        if (service->Listener()->RefreshRequested) continue;
        // Marked before the wrapper is asked, so that an answer given at once can clear the mark.
        // It also keeps a second refresh from starting, and IsCacheRefreshing reads it.
        service->Listener()->RefreshRequested = true;
        service->Wrapper()->RefreshCache();
    }
}

bool AdvertisementHelper::IsCacheRefreshing() {
    return std::ranges::any_of(State().m_Advertisements, [](const auto& service) {
        const auto configuration = service->Wrapper()->Configuration();
        return configuration && configuration->Enabled() &&
               Contains(Configuration()->AdServices(), service->ServiceName()) && service->Listener()->RefreshRequested;
    });
}

void AdvertisementHelper::AdRewardResult(AdRewardInfo::eRewardResult result) {
    // Holding the service here keeps its reward details alive even if a listener ends the
    // advertisement. A result that arrives with no current service is dropped.
    const auto service = State().m_CurrentProcessingAdService;
    if (!service) return;
    const auto& info = service->Wrapper()->RewardInfo();
    State().m_OnAdRewardResult.Raise(result, info ? *info : AdRewardInfo());
}

// Ends the attempt in progress and forgets the configuration, which Configuration() then creates
// anew. Unlike ClearRegistry it keeps the registered services, the attempt counts and the
// subscribers of all events but AdvertisementsReady. Listeners of the general result are told even
// if nothing was showing.
void AdvertisementHelper::ResetAll() {
    FrontState& state = State();
    state.m_IsAttemptingToShowAd = false;
    state.m_InitializeStarted = false;
    state.m_InitializeCompleted = false;
    state.m_LocationBeingShown.clear();
    state.m_LocationBeingCached.clear();
    state.m_LocationPrefix.clear();
    state.m_ViewLocation.clear();
    state.m_SecondaryAdService.clear();
    ShowAdvertisementFinished();
    FinishedCaching();
    state.m_AdvertisementsReady.Clear();
    state.m_Configuration = {};
}

// The attempt in progress.

bool AdvertisementHelper::IsAttemptingToShowAd() {
    return State().m_IsAttemptingToShowAd;
}
std::string AdvertisementHelper::LocationBeingShown() {
    return State().m_LocationBeingShown;
}
std::string AdvertisementHelper::LocationPrefix() {
    return State().m_LocationPrefix;
}
AdConfig::AdType AdvertisementHelper::CurrentAdType() {
    return State().m_CurrentAdType;
}
// The type set here decides, on success, whether the last shown time moves and whether the daily
// reward count rises.
void AdvertisementHelper::SetCurrentAdType(AdConfig::AdType type) {
    State().m_CurrentAdType = type;
}
std::shared_ptr<AdService> AdvertisementHelper::CurrentProcessingAdService() {
    return State().m_CurrentProcessingAdService;
}
// Loaded from the save, so the name is known from the first moment of a launch.
// LastSuccessfullAdService relies on listener marks instead and is null until a service succeeds
// in this one.
const std::string& AdvertisementHelper::LastServedService() {
    return State().m_LastServedService;
}
// Zero until an advertisement other than a hub button has been shown in this launch.
double AdvertisementHelper::LastShownTime() {
    return State().m_LastShownTime;
}
std::string AdvertisementHelper::SecondaryAdService() {
    return State().m_SecondaryAdService;
}
void AdvertisementHelper::SetSecondaryAdService(std::string service) {
    State().m_SecondaryAdService = std::move(service);
}

std::shared_ptr<AdService> AdvertisementHelper::LastSuccessfullAdService() {
    for (const auto& service : State().m_Advertisements) {
        if (service->Listener()->DidSucceedLastAttempt) return service;
    }
    return nullptr;
}

// Narrower than IsAttemptingToShowAd, which is already true while services are still being tried.
bool AdvertisementHelper::IsAdBeingDisplayed() {
    const auto service = State().m_CurrentProcessingAdService;
    return service && service->Listener()->GetStatus() == Status::AD_DISPLAYED;
}

// The preloaded reward wins if it is for this location and above 0; with 50 cached and 20
// configured the answer is 50. Otherwise the first matching placement decides, in order of
// registration, even if its value is 0.
int AdvertisementHelper::GetRewardCurrencyValue(const std::string& location) {
    const AdConfig::AdEntry& cached = State().m_LastCachedRewardAd;
    if (cached.Location == location && cached.CurrencyValue > 0) return cached.CurrencyValue;
    for (const auto& service : State().m_Advertisements) {
        const auto configuration = service->Wrapper()->Configuration();
        if (!configuration) continue;
        for (const auto& entry : configuration->Locations()) {
            if (entry.Location == location) return entry.CurrencyValue;
        }
    }
    return 0;
}

// Follows the same order as the value lookup, with "None" in the place of 0, so that the type and
// the amount shown to the player come from the same source.
std::string AdvertisementHelper::GetRewardCurrencyType(const std::string& location) {
    const AdConfig::AdEntry& cached = State().m_LastCachedRewardAd;
    if (cached.Location == location && cached.CurrencyType != "None") return cached.CurrencyType;
    for (const auto& service : State().m_Advertisements) {
        const auto configuration = service->Wrapper()->Configuration();
        if (!configuration) continue;
        for (const auto& entry : configuration->Locations()) {
            if (entry.Location == location) return entry.CurrencyType;
        }
    }
    return "None";
}

void AdvertisementHelper::OnAdPromptShown(const std::string& location) {
    if (location.empty()) return;
    // Built only to carry the location to the telemetry, in upper case; the descriptive fields are
    // blanked because no placement has been chosen yet.
    AdConfig::AdEntry entry;
    entry.LocationPrefix = "";
    entry.Location = Strings::ToUpper(location);
    entry.Id = "";
    entry.Type = "";
    entry.CloseButtonTimer = 0;
    entry.ConfigLocation = 0;
    entry.EntryPoint = "";
    entry.CurrencyType = "";
    AdvertisementTelemetry::LogEvent(AdvertisementTelemetry::GetTelemetryEvent({"ADPROMPT", entry, "", false}));
}

// The events are handed out by reference so that callers can subscribe. They live in FrontState,
// and ClearRegistry removes their subscribers.
UniqueEvent<>& AdvertisementHelper::OnAdSuccess() {
    return State().m_OnAdSuccess;
}
UniqueEvent<>& AdvertisementHelper::OnAdFailure() {
    return State().m_OnAdFailure;
}
UniqueEvent<>& AdvertisementHelper::OnAdResult() {
    return State().m_OnAdResult;
}
UniqueEvent<AdRewardInfo::eRewardResult, const AdRewardInfo&>& AdvertisementHelper::OnAdRewardResult() {
    return State().m_OnAdRewardResult;
}
UniqueEvent<bool, const std::string&>& AdvertisementHelper::OnPreloadResult() {
    return State().m_OnPreloadResult;
}
UniqueEvent<bool, const std::string&>& AdvertisementHelper::OnRewardPreloadResult() {
    return State().m_OnRewardPreloadResult;
}
UniqueEvent<>& AdvertisementHelper::AdvertisementsReady() {
    return State().m_AdvertisementsReady;
}
UniqueEvent<>& AdvertisementHelper::OnServerResponseReceivedCallback() {
    return State().m_OnServerResponseReceivedCallback;
}
Callback<bool()>& AdvertisementHelper::CanShowAdvertisements() {
    return State().m_CanShowAdvertisements;
}

std::string AdvertisementHelper::ClientCountryCode() {
    // Without a source the answer is the unknown code, which CheckCountryChange ignores.
    const auto source = Core::CoreServices::Get<TavixStudios::Configurations::IConfigurationSource>();
    return source ? source->ClientCountryCode()
                  : std::string(TavixStudios::Configurations::IConfigurationSource::kUnknownCode);
}

// The rules and gating questions.

bool AdvertisementHelper::CanShowAdvertisement(const std::string& location, bool ignoreTimer) {
    const Ref<Configs> configuration = Configuration();
    if (!configuration->Enabled() || Contains(configuration->ListOfDisabledLocations(), location) ||
        configuration->AdServices().empty())
        return false;
    const FrontState& state = State();
    const auto counted = state.m_LocationAttemptCount.find(location);
    const int frequency = counted == state.m_LocationAttemptCount.end() ? 0 : counted->second;
    // While one request is being served the answer is no for every location, so callers should not
    // take it as a verdict on the location itself.
    if (state.m_CurrentProcessingAdService) return false;
    for (const auto& service : ServiceList(state.m_Advertisements)) {
        if (!Contains(configuration->AdServices(), service->ServiceName())) continue;
        const auto flags =
            service->Wrapper()->CanShowInterstitial(location, state.m_LocationPrefix, frequency, ignoreTimer);
        // One willing service is enough. Names that are registered but not listed have been
        // skipped above, since they would not be tried either.
        if (flags == AdWrapper::Result::SUCCESS) return true;
    }
    return false;
}

// The player may switch advertisements off only where no SDK wrapper is registered, at least one
// service is, and the document allows it. Under the AGE challenge an underage player may not.
bool AdvertisementHelper::CanToggleAdvertisement() {
    const bool isBlockedByAge = GetChallengeType() == ::AgeGate::eChallengeType::AGE && IsUnderage();
    return !isBlockedByAge && HasAdServicesInRegistry() && !IsUsing3rdPartySDK() &&
           Configuration()->CanToggleAdvertisement();
}

bool AdvertisementHelper::IsUnderage() {
    const int year = DateTime::Now().Year();
    // A missing birth year is read as the current year, giving an age of 0, which counts as
    // underage for any positive limit. With a limit of 14, someone born in 2011 is underage
    // throughout 2024, and someone born in 2010 is not.
    return year - SaveManager::Instance()->Load("BIRTHYEAR", year) < AdulthoodAge();
}

void AdvertisementHelper::UpdateUnderageStatus() {
    SaveManager::Instance()->Save("UNDERAGE", IsUnderage());
}

int AdvertisementHelper::AdulthoodAge() {
    return Configuration()->AdulthoodAge();
}

bool AdvertisementHelper::ShouldShowAdvertisementWarning() {
    // Asking counts as an attempt, even when the warning is switched off, so this should be called
    // once per occasion.
    int attempt = IncreaseAttempt();
    const Ref<Configs> configuration = Configuration();
    if (!configuration->AdvertisementWarningEnabled()) return false;
    if (configuration->AdvertisementWarningShowOnce()) attempt = 1;
    const int frequency = configuration->AdvertisementWarningFrequency();
    // Protects the remainder below from a division by zero. With a frequency of 3 the warning
    // comes at attempts 3, 6 and 9.
    if (frequency <= 0) return false;
    return attempt % frequency == 0;
}

AdvertisementAdConfig::eWarningViewAction AdvertisementHelper::GetWarningViewAction() {
    return Configuration()->GetWarningViewAction();
}
// True for the message box alone. The two combined actions have their own questions below, so at
// most one of the three is true.
bool AdvertisementHelper::ShouldShowMessageBox() {
    return GetWarningViewAction() == AdvertisementAdConfig::eWarningViewAction::MESSAGE_BOX;
}
bool AdvertisementHelper::ShouldShowAgeGateAfterMessageBox() {
    return GetWarningViewAction() == AdvertisementAdConfig::eWarningViewAction::MESSAGE_BOX_AGE_GATE;
}
bool AdvertisementHelper::ShouldShowMessageBoxAfterAgeGate() {
    return GetWarningViewAction() == AdvertisementAdConfig::eWarningViewAction::AGE_GATE_MESSAGE_BOX;
}
bool AdvertisementHelper::ShouldExitOnAgeGateFailure() {
    return Configuration()->ExitOnAdvertisementAgeGateFail();
}
bool AdvertisementHelper::ShouldRemoveAdvertisementOnAgeGateFail() {
    return Configuration()->RemoveAdvertisementOnAgeGateFail();
}
::AgeGate::eChallengeType AdvertisementHelper::GetChallengeType() {
    return Configuration()->GetChallengeType();
}
std::string AdvertisementHelper::GetFlowAction() {
    return GetChallengeType() == ::AgeGate::eChallengeType::CUSTOM_MIXED_AUDIENCE_GATE ? MIXED_AUDIENCE_AGE_FLOW
                                                                                       : AGE_GATE_FLOW;
}
bool AdvertisementHelper::FullScreenCloseButtonEnabled() {
    const Ref<AgeGateConfiguration> gates = AgeGateInitializer::Configuration();
    return gates ? gates->FullScreenCloseButtonEnabled()
                 : AgeGateConfiguration::Defaults::FULL_SCREEN_CLOSE_BUTTON_ENABLED;
}
int AdvertisementHelper::IntroAdvertisementTimeOutTime() {
    return Configuration()->IntroAdvertisementTimeOutTime();
}

bool AdvertisementHelper::IsAdvertisementMixedAudienceGateEnabledByCountry() {
    const std::string country = ClientCountryCode();
    const auto enabled = CountriesFilteredByAction(FilterActionKeys::ENABLED_COUNTRIES_ACTION);
    // A list of enabled countries settles the matter, and the disabled ones are then not looked
    // at. With US and CA enabled, FR gets false. If only FR is disabled, FR gets false and US
    // true; with neither list, all countries get true.
    if (!enabled.empty()) return Contains(enabled, country);
    const auto disabled = CountriesFilteredByAction(FilterActionKeys::DISABLED_COUNTRIES_ACTION);
    return disabled.empty() || !Contains(disabled, country);
}

// An action that is absent or not a table gives an empty list, which the caller treats like an
// action that names no country.
std::vector<std::string> AdvertisementHelper::CountriesFilteredByAction(const std::string& action) {
    const Table* filter = Configuration()->FilterActions().Get(action).TryAs<Table>();
    return filter ? ReadStringList(filter->Get(FilterActionValues::COUNTRIES)) : std::vector<std::string>();
}

bool AdvertisementHelper::IsUnknownCountryCode(const std::string& countryCode) {
    return countryCode.empty() || countryCode == TavixStudios::Configurations::IConfigurationSource::kUnknownCode;
}

void AdvertisementHelper::CheckCountryChange(const std::string& newCountry) {
    // A reply without a known country leaves everything as it is, so a passing gap is not taken
    // for a move.
    if (IsUnknownCountryCode(newCountry)) return;
    FrontState& state = State();
    const Ref<SaveManager> save = SaveManager::Instance();
    // Going from unknown to known is not a change either: the country is saved, but nothing is
    // erased. Only a move between two known countries removes the age answers and the counts, so
    // the player is asked again.
    if (!IsUnknownCountryCode(state.m_LastCountryInitialized) && state.m_LastCountryInitialized != newCountry) {
        ResetAttemptCount();
        save->Remove("BIRTHYEAR");
        save->Remove("UNDERAGE");
        save->Remove(WARNING_FREQUENCY);
    }
    save->Save(LAST_COUNTRY_INITIALIZED, newCountry);
    // Later replies compare with the new country, so one change erases the birth year once.
    state.m_LastCountryInitialized = newCountry;
}

// Reads the saved count, adds one and saves it, so counting goes on across launches: a saved 4
// becomes 5. With no location being shown it counts nothing and returns 0.
int AdvertisementHelper::IncreaseAttempt() {
    FrontState& state = State();
    if (state.m_LocationBeingShown.empty()) return 0;
    const std::string location = state.m_LocationBeingShown;
    LoadAttempt(location);
    ++state.m_LocationAttemptCount[location];
    SaveAttempt(location);
    return state.m_LocationAttemptCount[location];
}

void AdvertisementHelper::LoadAttempt(const std::string& location) {
    // Creates the entry with 0 if it is new, and that value is kept when nothing has been saved.
    int& count = State().m_LocationAttemptCount[location];
    count = SaveManager::Instance()->Load(location, count);
}

// The location's name is itself the save key, so a location must not be named like another saved
// value.
void AdvertisementHelper::SaveAttempt(const std::string& location) {
    SaveManager::Instance()->Save(location, State().m_LocationAttemptCount[location]);
}

void AdvertisementHelper::ResetAttemptCount() {
    FrontState& state = State();
    // The map supplies the keys to remove from the save, so it can be cleared only afterwards.
    for (const auto& [location, count] : state.m_LocationAttemptCount) SaveManager::Instance()->Remove(location);
    state.m_LocationAttemptCount.clear();
}

void AdvertisementHelper::UpdateAdsShownToday() {
    // Only rewarded advertisements count towards the daily figure. This reads the current type, so
    // it must run before the attempt is finished.
    if (State().m_CurrentAdType != AdConfig::AdType::Reward) return;
    const Ref<SaveManager> save = SaveManager::Instance();
    save->Save(AdWrapper::ADS_SHOWN_TODAY_COUNT, save->Load(AdWrapper::ADS_SHOWN_TODAY_COUNT, 0) + 1);
}

int AdvertisementHelper::GetAdServiceIndex() {
    return State().m_AdServiceIndex;
}

// Moves the start of the next CYCLE round and saves it; other orders have no use for the index and
// leave it untouched. With 3 services, 2 is followed by 0. With no services the index stays at 0.
void AdvertisementHelper::MoveToNextService() {
    FrontState& state = State();
    if (Configuration()->AdPriorityType() != Configs::PriorityType::CYCLE) return;
    const int count = static_cast<int>(Configuration()->AdServices().size());
    if (++state.m_AdServiceIndex >= count) state.m_AdServiceIndex = 0;
    SaveManager::Instance()->Save(ADVERTISEMENT_INDEX_SAVE_KEY, state.m_AdServiceIndex);
}

}  // namespace Tavix::Advertisements
