#include "services/advertising/front/AdvertisementHelper.h"

#include <algorithm>
#include <deque>
#include <optional>

#include "core/patterns/ServiceLocator.h"
#include "engine/base/AppState.h"
#include "engine/base/DateTime.h"
#include "engine/base/Strings.h"
#include "persistence/config/IConfigurationSource.h"
#include "persistence/save/SaveManager.h"
#include "platform/device/TavixInternetReachability.h"
#include "services/advertising/module/AdvertisementConsole.h"
#include "services/advertising/services/AdStatusListener.h"
#include "services/advertising/services/AdUtils.h"
#include "services/advertising/services/PlayTimeTracker.h"
#include "services/advertising/services/TimedAdService.h"
#include "services/advertising/telemetry/AdvertisementTelemetry.h"
#include "services/advertising/wrappers/AdWrapper.h"
#include "telemetry/front/TavixTelemetry.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/View.h"

using namespace Engine;

namespace Tavix::Advertisements {
namespace {

using Configs = AdvertisementHelperConfiguration;
using Status = AdStatusListener::Status;
using RequestType = AdRequest::eType;

struct FrontState {
    AdvertisementHelper::ServiceList services;  // in registration order
    std::optional<AdRequest> currentRequest;
    std::shared_ptr<AdService> currentService;  // while set, no other request starts
    std::deque<std::string> serviceList;        // keys still to try for the current request
    std::map<std::string, int> locationAttemptCount;
    int adServiceIndex = 0;
    bool isAttemptingToShowAd = false;
    bool initializeStarted = false;
    bool initializeCompleted = false;
    bool onServerResponseReceived = false;
    std::string lastCountryInitialized;
    std::string locationBeingShown;
    std::string locationBeingCached;
    std::string locationPrefix;
    std::string viewLocation;
    std::string secondaryAdService;
    std::string lastServedService;
    Owned<Configs> configuration;
    AdConfig::AdType currentAdType = AdConfig::AdType::Interstitial;
    AdConfig::AdEntry lastCachedRewardAd;
    std::unique_ptr<PlayTimeTracker> playTimeTracker;
    double lastShownTime = 0.0;  // Unix seconds; not kept across launches
    float requestedReward = 0.0f;
    bool ignorePlaytimeTimer = false;
    Callback<bool()> canShowAdvertisements = [] { return true; };

    UniqueEvent<> onAdSuccess;
    UniqueEvent<> onAdFailure;
    UniqueEvent<> onAdResult;
    UniqueEvent<AdRewardInfo::eRewardResult, const AdRewardInfo&> onAdRewardResult;
    UniqueEvent<bool, const std::string&> onPreloadResult;
    UniqueEvent<bool, const std::string&> onRewardPreloadResult;
    UniqueEvent<> advertisementsReady;
    UniqueEvent<> onServerResponseReceivedCallback;
};

FrontState& State() {
    return AppState<FrontState>();
}

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::ranges::find(list, name) != list.end();
}

bool IsInternetReachable() {
    return TavixInternetReachability::Instance()->IsInternetReachable();
}

/// The object name of the view on top, empty without one.
std::string CurrentViewName() {
    if (FlowManager::IsInstanceNull()) return "";
    const Ref<View> view = FlowManager::Instance()->CurrentView();
    return view ? view->Name() : "";
}

void ProcessQueue();
void DisplayAd(const AdRequest& request);
void PreloadAd(const AdRequest& request);
void CacheAdvertisement();
void ShowAd(bool ignoreTimers);
void ShowAdvertisementFinished();

void Enqueue(Advertisement ad, RequestType type) {
    AdRequest request(std::move(ad), type);
    const std::string view = CurrentViewName();
    if (!view.empty()) request.SetViewLocation(view);
    AdRequestQueue::Add(std::move(request));
    ProcessQueue();
}

void ProcessQueue() {
    FrontState& state = State();
    if (state.currentService) return;
    state.currentRequest = AdRequestQueue::Get();
    if (!state.currentRequest || !state.currentRequest->Ad()) return;
    const AdRequest request = *state.currentRequest;
    if (request.Type() == RequestType::PRELOAD_AD || request.Type() == RequestType::PRELOAD_REWARD_AD) {
        PreloadAd(request);
    } else {
        DisplayAd(request);
    }
}

/// The configured keys in the order to try them.
void FillServiceList() {
    FrontState& state = State();
    state.serviceList.assign(state.configuration->AdServices().begin(), state.configuration->AdServices().end());
    if (state.configuration->AdPriorityType() != Configs::PriorityType::CYCLE || state.serviceList.empty()) return;
    const auto rotate = [&] {
        state.serviceList.push_back(state.serviceList.front());
        state.serviceList.pop_front();
    };
    for (int i = 0; i < state.adServiceIndex; ++i) rotate();
    const auto head = AdvertisementHelper::GetAdServiceFromName(state.serviceList.front());
    if (head && head->Listener()->DidSucceedLastAttempt) rotate();
}

void FinishedCaching() {
    FrontState& state = State();
    state.locationBeingCached.clear();
    state.currentRequest.reset();
    if (state.currentService) state.currentService->Wrapper()->CleanHandlerInstance();
    state.currentService = nullptr;
    state.serviceList.clear();
    ProcessQueue();
}

void FinishedCachingReward() {
    FrontState& state = State();
    if (state.currentService) state.lastCachedRewardAd = state.currentService->Wrapper()->CachedAd();
    FinishedCaching();
}

void AdResultPreloadCallback(bool success) {
    const std::string location = State().locationBeingCached;
    if (success) {
        FinishedCaching();
    } else {
        CacheAdvertisement();
    }
    State().onPreloadResult.Raise(success, location);
}

void RewardAdResultPreloadCallback(bool success) {
    const std::string location = State().locationBeingCached;
    if (success) {
        FinishedCachingReward();
    } else {
        CacheAdvertisement();
    }
    State().onRewardPreloadResult.Raise(success, location);
}

void PreloadAd(const AdRequest& request) {
    FrontState& state = State();
    state.currentRequest = request;
    if (state.currentService) return;
    state.locationBeingCached = request.Ad()->Location();
    if (AdvertisementHelper::CanShowAdvertisement(state.locationBeingCached, state.ignorePlaytimeTimer)) {
        FillServiceList();
        CacheAdvertisement();
    } else if (request.Type() == RequestType::PRELOAD_AD) {
        AdResultPreloadCallback(false);
    } else {
        RewardAdResultPreloadCallback(false);
    }
}

void CacheAdvertisement() {
    FrontState& state = State();
    const bool isRewarded = state.currentRequest && state.currentRequest->Type() != RequestType::PRELOAD_AD;
    while (!state.serviceList.empty()) {
        const std::string key = Strings::ToUpper(state.serviceList.front());
        state.serviceList.pop_front();
        // A key that names no registered service is a failed attempt, and leaves no earlier service current.
        state.currentService = AdvertisementHelper::GetAdServiceFromName(key);
        const Action<bool> callback =
            isRewarded ? Action<bool>(&RewardAdResultPreloadCallback) : Action<bool>(&AdResultPreloadCallback);
        if (isRewarded && state.currentService && !state.currentService->Wrapper()->IsAdsSDK()) continue;
        if (!state.currentService) return callback(false);
        state.currentService->Listener()->SendServiceStatus(Status::AD_CACHE_REQUESTED);
        state.currentService->Wrapper()->PreloadAdvertisement(state.locationBeingCached, {}, 0, callback);
        return;
    }
    FinishedCaching();
}

void Fail() {
    State().onAdFailure.Raise();
    ShowAdvertisementFinished();
}

void DisplayAd(const AdRequest& request) {
    FrontState& state = State();
    const std::string& location = request.Ad()->Location();
    if (!AdvertisementHelper::IsAdvertisementEnabled()) return Fail();
    if (Contains(state.configuration->ListOfDisabledLocations(), location) || !IsInternetReachable()) return Fail();

    state.viewLocation = CurrentViewName();
    // A request made on another screen than the one now shown is dropped.
    const bool isSameView = !state.viewLocation.empty() && state.viewLocation == request.ViewLocation();
    FillServiceList();
    if (state.serviceList.empty() || !isSameView) {
        state.viewLocation.clear();
        return Fail();
    }
    state.locationBeingShown = location;
    state.locationPrefix = request.Ad()->LocationPrefix();
    state.isAttemptingToShowAd = true;
    AdvertisementHelper::IncreaseAttempt();
    state.requestedReward = request.Ad()->RewardValue();
    ShowAd(request.Ad()->IgnoreTimersValue());
}

void AdResultCallback(bool success);

void ShowAd(bool ignoreTimers) {
    FrontState& state = State();
    const std::string view = CurrentViewName();
    if (view.empty() || view != state.viewLocation || state.serviceList.empty()) return Fail();
    const std::string key = Strings::ToUpper(state.serviceList.front());
    state.serviceList.pop_front();
    if (!state.canShowAdvertisements()) return Fail();

    const auto counted = state.locationAttemptCount.find(state.locationBeingShown);
    const int frequency = counted == state.locationAttemptCount.end() ? 0 : counted->second;
    state.currentService = AdvertisementHelper::GetAdServiceFromName(key);
    if (!state.currentService) return AdResultCallback(false);

    state.currentService->Listener()->SendServiceStatus(Status::AD_DISPLAY_REQUESTED);
    const std::shared_ptr<AdWrapper> wrapper = state.currentService->Wrapper();
    if (ignoreTimers) {
        wrapper->ShowAd(state.locationBeingShown, state.requestedReward, &AdResultCallback);
    } else {
        wrapper->ShowInterstitial(state.locationBeingShown, state.locationPrefix, state.requestedReward, frequency,
                                  &AdResultCallback, false);
    }
}

void AdResultCallback(bool success) {
    FrontState& state = State();
    if (!success) return ShowAd(false);  // the next service, now with its timers

    state.lastServedService = state.currentService->ServiceName();
    SaveManager::Instance()->Save(AdvertisementHelper::LAST_SUCCESSFUL_SERVICE_KEY, state.lastServedService);
    for (const auto& service : state.services) service->Listener()->DidSucceedLastAttempt = false;
    state.currentService->Listener()->DidSucceedLastAttempt = true;
    if (state.currentAdType != AdConfig::AdType::HubButton) state.lastShownTime = AdUtils::GetUnixTimestamp();
    AdWrapper::UpdateMaxAdsTimeStamp(state.currentAdType);
    AdvertisementHelper::UpdateAdsShownToday();
    state.onAdSuccess.Raise();
    ShowAdvertisementFinished();
}

void ShowAdvertisementFinished() {
    FrontState& state = State();
    state.isAttemptingToShowAd = false;
    state.serviceList.clear();
    state.locationBeingShown.clear();
    state.currentAdType = AdConfig::AdType::None;
    if (state.currentService) state.currentService->Wrapper()->CleanHandlerInstance();
    state.currentService = nullptr;
    state.currentRequest.reset();
    state.requestedReward = 0.0f;
    state.onAdResult.Raise();
    ProcessQueue();
}

void OnServerResponse(TavixStudios::Configurations::DynamicConfiguration&) {
    FrontState& state = State();
    state.onServerResponseReceived = true;
    AdvertisementHelper::CheckCountryChange(AdvertisementHelper::ClientCountryCode());
    if (state.initializeStarted && !state.initializeCompleted) {
        state.initializeCompleted = true;
        state.initializeStarted = false;
    }
    TavixTelemetry::SetUserProperty("AD_PRIORITY_TYPE", EnumName(state.configuration->AdPriorityType()));
    AdvertisementHelper::UpdateUnderageStatus();
    state.onServerResponseReceivedCallback.Raise();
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

void AdvertisementHelper::ShowRewardAdvertisement(const std::string& location, bool ignoreTimers) {
    Enqueue(Advertisement(location, 0.0f, {}, ignoreTimers), RequestType::SHOW_REWARD_AD);
}

void AdvertisementHelper::PreloadAdvertisement(const std::string& location, bool ignorePlaytimeTimer) {
    State().ignorePlaytimeTimer = ignorePlaytimeTimer;
    Enqueue(Advertisement(location, 0.0f), RequestType::PRELOAD_AD);
}

void AdvertisementHelper::PreloadRewardAdvertisement(const std::string& location, bool ignorePlaytimeTimer) {
    State().ignorePlaytimeTimer = ignorePlaytimeTimer;
    Enqueue(Advertisement(location, 0.0f), RequestType::PRELOAD_REWARD_AD);
}

void AdvertisementHelper::ShowTelemetryInterstitial(const std::string& eventName, std::string_view locationPrefix) {
    if (!IsAdvertisementEnabled() || eventName == "ADIMPRESSION") return;
    if (!Contains(Configuration()->ListOfEnabledTelemetryLocations(), eventName)) return;
    ShowAdvertisement(eventName, 0.0f, std::string(locationPrefix), false);
}

// Start-up and configuration.

void AdvertisementHelper::Initialize() {
    FrontState& state = State();
    if (state.initializeStarted && !state.initializeCompleted) return;
    state.initializeStarted = true;
    AdvertisementConsole::Load();
    const Ref<SaveManager> save = SaveManager::Instance();
    state.lastCountryInitialized = save->Load(LAST_COUNTRY_INITIALIZED, ClientCountryCode());
    state.adServiceIndex = save->Load(ADVERTISEMENT_INDEX_SAVE_KEY, state.adServiceIndex);
    state.lastServedService = save->Load(LAST_SUCCESSFUL_SERVICE_KEY, state.lastServedService);
    AdvertisementTelemetry::LoadAdWatchedCount();
    UpdateConfiguration();
    state.playTimeTracker = std::make_unique<PlayTimeTracker>(static_cast<float>(DEFAULT_TOTAL_PLAY_TIME_TIMER_VALUE));
    state.playTimeTracker->StartTimer();
    TavixTelemetry::EventReported().Remove(&AdvertisementHelper::ShowTelemetryInterstitial);
    TavixTelemetry::EventReported().Add(&AdvertisementHelper::ShowTelemetryInterstitial);
}

bool AdvertisementHelper::Initialized() {
    return State().initializeCompleted;
}

Ref<AdvertisementHelperConfiguration> AdvertisementHelper::Configuration() {
    if (!State().configuration) UpdateConfiguration();
    return State().configuration.Get();
}

void AdvertisementHelper::UpdateConfiguration() {
    FrontState& state = State();
    if (state.configuration) {
        state.configuration->Load();
        return;
    }
    state.configuration = TavixStudios::Configurations::DynamicConfiguration::Create<Configs>();
    state.configuration->ServerResponseReceived.Remove(&OnServerResponse);
    state.configuration->ServerResponseReceived.Add(&OnServerResponse);
    state.configuration->Load();
}

bool AdvertisementHelper::IsAdvertisementEnabled() {
    return Configuration()->Enabled();
}

// The registry.

void AdvertisementHelper::RegisterAdvertisement(const std::shared_ptr<AdWrapper>& advertisement,
                                                const std::string& serviceName) {
    auto service =
        std::make_shared<AdService>(serviceName, advertisement, std::make_shared<AdStatusListener>(serviceName), 0);
    ServiceList& services = State().services;
    const auto existing = std::ranges::find_if(
        services, [&](const auto& registered) { return registered->ServiceName() == serviceName; });
    if (existing != services.end()) {
        *existing = std::move(service);
    } else {
        services.push_back(std::move(service));
    }
}

bool AdvertisementHelper::CanRegisterService(const std::string& serviceName) {
    return !GetAdServiceFromName(serviceName);
}

std::shared_ptr<AdService> AdvertisementHelper::GetAdServiceFromName(const std::string& serviceName) {
    for (const auto& service : State().services) {
        if (service->ServiceName() == serviceName) return service;
    }
    return nullptr;
}

const AdvertisementHelper::ServiceList& AdvertisementHelper::RegisteredServices() {
    return State().services;
}

bool AdvertisementHelper::HasAdServicesInRegistry() {
    return !State().services.empty();
}

bool AdvertisementHelper::IsUsing3rdPartySDK() {
    return std::ranges::any_of(State().services, [](const auto& service) { return service->Wrapper()->IsAdsSDK(); });
}

void AdvertisementHelper::ClearRegistry() {
    AdRequestQueue::Clear();
    TimedAdService::CleanUpTimedAd();
    State() = FrontState();
}

void AdvertisementHelper::InitializeServices() {
    FrontState& state = State();
    if (!state.onServerResponseReceived) return;
    for (const std::string& key : state.configuration->AdServices()) {
        const auto service = GetAdServiceFromName(key);
        if (service && !service->Wrapper()->Initialized()) service->Wrapper()->Initialize();
    }
}

void AdvertisementHelper::UpdateReadyStatus() {
    for (const std::string& key : Configuration()->AdServices()) {
        const auto service = GetAdServiceFromName(key);
        if (service && !service->Wrapper()->Initialized()) return;
    }
    State().advertisementsReady.Raise();
    TimedAdService::Init();
}

void AdvertisementHelper::PreloadAllServices() {
    for (const auto& service : ServiceList(State().services)) PreloadService(service, nullptr);
}

void AdvertisementHelper::PreloadService(const std::shared_ptr<AdService>& service, Action<bool> callback) {
    if (service) service->Wrapper()->PreloadService(std::move(callback));
}

void AdvertisementHelper::PreloadService(const std::string& serviceName, Action<bool> callback) {
    if (serviceName.empty()) return;
    PreloadService(GetAdServiceFromName(Strings::ToUpper(serviceName)), std::move(callback));
}

void AdvertisementHelper::RefreshCache() {
    FrontState& state = State();
    if (state.currentService) return;
    for (const auto& service : ServiceList(state.services)) {
        const auto configuration = service->Wrapper()->Configuration();
        if (!configuration || !configuration->Enabled()) continue;
        if (!Contains(Configuration()->AdServices(), service->ServiceName())) continue;
        if (service->Listener()->RefreshRequested) continue;
        service->Listener()->RefreshRequested = true;
        service->Wrapper()->RefreshCache();
    }
}

bool AdvertisementHelper::IsCacheRefreshing() {
    return std::ranges::any_of(State().services, [](const auto& service) {
        const auto configuration = service->Wrapper()->Configuration();
        return configuration && configuration->Enabled() &&
               Contains(Configuration()->AdServices(), service->ServiceName()) && service->Listener()->RefreshRequested;
    });
}

void AdvertisementHelper::AdRewardResult(AdRewardInfo::eRewardResult result) {
    const auto service = State().currentService;
    if (!service) return;
    const auto& info = service->Wrapper()->RewardInfo();
    State().onAdRewardResult.Raise(result, info ? *info : AdRewardInfo());
}

void AdvertisementHelper::ResetAll() {
    FrontState& state = State();
    state.isAttemptingToShowAd = false;
    state.initializeStarted = false;
    state.initializeCompleted = false;
    state.locationBeingShown.clear();
    state.locationBeingCached.clear();
    state.locationPrefix.clear();
    state.viewLocation.clear();
    state.secondaryAdService.clear();
    ShowAdvertisementFinished();
    FinishedCaching();
    state.advertisementsReady.Clear();
    state.configuration = {};
}

// The attempt in progress.

bool AdvertisementHelper::IsAttemptingToShowAd() {
    return State().isAttemptingToShowAd;
}
std::string AdvertisementHelper::LocationBeingShown() {
    return State().locationBeingShown;
}
std::string AdvertisementHelper::LocationPrefix() {
    return State().locationPrefix;
}
AdConfig::AdType AdvertisementHelper::CurrentAdType() {
    return State().currentAdType;
}
void AdvertisementHelper::SetCurrentAdType(AdConfig::AdType type) {
    State().currentAdType = type;
}
std::shared_ptr<AdService> AdvertisementHelper::CurrentProcessingAdService() {
    return State().currentService;
}
const std::string& AdvertisementHelper::LastServedService() {
    return State().lastServedService;
}
double AdvertisementHelper::LastShownTime() {
    return State().lastShownTime;
}
std::string AdvertisementHelper::SecondaryAdService() {
    return State().secondaryAdService;
}
void AdvertisementHelper::SetSecondaryAdService(std::string service) {
    State().secondaryAdService = std::move(service);
}

std::shared_ptr<AdService> AdvertisementHelper::LastSuccessfullAdService() {
    for (const auto& service : State().services) {
        if (service->Listener()->DidSucceedLastAttempt) return service;
    }
    return nullptr;
}

bool AdvertisementHelper::IsAdBeingDisplayed() {
    const auto service = State().currentService;
    return service && service->Listener()->GetStatus() == Status::AD_DISPLAYED;
}

int AdvertisementHelper::GetRewardCurrencyValue(const std::string& location) {
    const AdConfig::AdEntry& cached = State().lastCachedRewardAd;
    if (cached.Location == location && cached.CurrencyValue > 0) return cached.CurrencyValue;
    for (const auto& service : State().services) {
        const auto configuration = service->Wrapper()->Configuration();
        if (!configuration) continue;
        for (const auto& entry : configuration->Locations()) {
            if (entry.Location == location) return entry.CurrencyValue;
        }
    }
    return 0;
}

std::string AdvertisementHelper::GetRewardCurrencyType(const std::string& location) {
    const AdConfig::AdEntry& cached = State().lastCachedRewardAd;
    if (cached.Location == location && cached.CurrencyType != "None") return cached.CurrencyType;
    for (const auto& service : State().services) {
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

UniqueEvent<>& AdvertisementHelper::OnAdSuccess() {
    return State().onAdSuccess;
}
UniqueEvent<>& AdvertisementHelper::OnAdFailure() {
    return State().onAdFailure;
}
UniqueEvent<>& AdvertisementHelper::OnAdResult() {
    return State().onAdResult;
}
UniqueEvent<AdRewardInfo::eRewardResult, const AdRewardInfo&>& AdvertisementHelper::OnAdRewardResult() {
    return State().onAdRewardResult;
}
UniqueEvent<bool, const std::string&>& AdvertisementHelper::OnPreloadResult() {
    return State().onPreloadResult;
}
UniqueEvent<bool, const std::string&>& AdvertisementHelper::OnRewardPreloadResult() {
    return State().onRewardPreloadResult;
}
UniqueEvent<>& AdvertisementHelper::AdvertisementsReady() {
    return State().advertisementsReady;
}
UniqueEvent<>& AdvertisementHelper::OnServerResponseReceivedCallback() {
    return State().onServerResponseReceivedCallback;
}
Callback<bool()>& AdvertisementHelper::CanShowAdvertisements() {
    return State().canShowAdvertisements;
}

std::string AdvertisementHelper::ClientCountryCode() {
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
    const auto counted = state.locationAttemptCount.find(location);
    const int frequency = counted == state.locationAttemptCount.end() ? 0 : counted->second;
    if (state.currentService) return false;
    for (const auto& service : ServiceList(state.services)) {
        if (!Contains(configuration->AdServices(), service->ServiceName())) continue;
        const auto flags =
            service->Wrapper()->CanShowInterstitial(location, state.locationPrefix, frequency, ignoreTimer);
        if (flags == AdWrapper::Result::SUCCESS) return true;
    }
    return false;
}

bool AdvertisementHelper::CanToggleAdvertisement() {
    const bool isBlockedByAge = GetChallengeType() == ::AgeGate::eChallengeType::AGE && IsUnderage();
    return !isBlockedByAge && HasAdServicesInRegistry() && !IsUsing3rdPartySDK() &&
           Configuration()->CanToggleAdvertisement();
}

bool AdvertisementHelper::IsUnderage() {
    const int year = DateTime::Now().Year();
    return year - SaveManager::Instance()->Load("BIRTHYEAR", year) < AdulthoodAge();
}

void AdvertisementHelper::UpdateUnderageStatus() {
    SaveManager::Instance()->Save("UNDERAGE", IsUnderage());
}

int AdvertisementHelper::AdulthoodAge() {
    return Configuration()->AdulthoodAge();
}

bool AdvertisementHelper::ShouldShowAdvertisementWarning() {
    int attempt = IncreaseAttempt();
    const Ref<Configs> configuration = Configuration();
    if (!configuration->AdvertisementWarningEnabled()) return false;
    if (configuration->AdvertisementWarningShowOnce()) attempt = 1;
    const int frequency = configuration->AdvertisementWarningFrequency();
    if (frequency <= 0) return false;
    return attempt % frequency == 0;
}

AdvertisementAdConfig::eWarningViewAction AdvertisementHelper::GetWarningViewAction() {
    return Configuration()->GetWarningViewAction();
}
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
    return true;  // the gates' own configuration decides once it exists; a gate can always be left
}
int AdvertisementHelper::IntroAdvertisementTimeOutTime() {
    return Configuration()->IntroAdvertisementTimeOutTime();
}

bool AdvertisementHelper::IsAdvertisementMixedAudienceGateEnabledByCountry() {
    const std::string country = ClientCountryCode();
    const auto enabled = CountriesFilteredByAction("EnabledMixedAudienceAgeGate");
    if (!enabled.empty()) return Contains(enabled, country);
    const auto disabled = CountriesFilteredByAction("DisabledMixedAudienceAgeGate");
    return disabled.empty() || !Contains(disabled, country);
}

std::vector<std::string> AdvertisementHelper::CountriesFilteredByAction(const std::string& action) {
    const Table* filter = Configuration()->FilterActions().Get(action).TryAs<Table>();
    return filter ? ReadStringList(filter->Get("Countries")) : std::vector<std::string>();
}

bool AdvertisementHelper::IsUnknownCountryCode(const std::string& countryCode) {
    return countryCode.empty() || countryCode == TavixStudios::Configurations::IConfigurationSource::kUnknownCode;
}

void AdvertisementHelper::CheckCountryChange(const std::string& newCountry) {
    if (IsUnknownCountryCode(newCountry)) return;
    FrontState& state = State();
    const Ref<SaveManager> save = SaveManager::Instance();
    if (!IsUnknownCountryCode(state.lastCountryInitialized) && state.lastCountryInitialized != newCountry) {
        ResetAttemptCount();
        save->Remove("BIRTHYEAR");
        save->Remove("UNDERAGE");
        save->Remove(WARNING_FREQUENCY);
    }
    save->Save(LAST_COUNTRY_INITIALIZED, newCountry);
    // Later replies compare with the new country, so one change erases the birth year once.
    state.lastCountryInitialized = newCountry;
}

int AdvertisementHelper::IncreaseAttempt() {
    FrontState& state = State();
    if (state.locationBeingShown.empty()) return 0;
    const std::string location = state.locationBeingShown;
    LoadAttempt(location);
    ++state.locationAttemptCount[location];
    SaveAttempt(location);
    return state.locationAttemptCount[location];
}

void AdvertisementHelper::LoadAttempt(const std::string& location) {
    int& count = State().locationAttemptCount[location];
    count = SaveManager::Instance()->Load(location, count);
}

void AdvertisementHelper::SaveAttempt(const std::string& location) {
    SaveManager::Instance()->Save(location, State().locationAttemptCount[location]);
}

void AdvertisementHelper::ResetAttemptCount() {
    FrontState& state = State();
    for (const auto& [location, count] : state.locationAttemptCount) SaveManager::Instance()->Remove(location);
    state.locationAttemptCount.clear();
}

void AdvertisementHelper::UpdateAdsShownToday() {
    if (State().currentAdType != AdConfig::AdType::Reward) return;
    const Ref<SaveManager> save = SaveManager::Instance();
    save->Save(AdWrapper::ADS_SHOWN_TODAY_COUNT, save->Load(AdWrapper::ADS_SHOWN_TODAY_COUNT, 0) + 1);
}

int AdvertisementHelper::GetAdServiceIndex() {
    return State().adServiceIndex;
}

void AdvertisementHelper::MoveToNextService() {
    FrontState& state = State();
    if (Configuration()->AdPriorityType() != Configs::PriorityType::CYCLE) return;
    const int count = static_cast<int>(Configuration()->AdServices().size());
    if (++state.adServiceIndex >= count) state.adServiceIndex = 0;
    SaveManager::Instance()->Save(ADVERTISEMENT_INDEX_SAVE_KEY, state.adServiceIndex);
}

}  // namespace Tavix::Advertisements
