/*
 * Drives a list of entries as a small state machine that runs on the frame update and on the
 * listener's statuses. Update takes an entry when none is in progress, a load or display is
 * requested under a watchdog timer, and OnCallbackReceived turns the answering status into the
 * next entry or the end of the run. Ending goes through CleanUpHandler, which has the object
 * destroyed, and OnDestroy then hands the result to the caller. The success flags have to be set
 * before a status is sent, since handling that status may already end the run.
 */
#include "services/advertising/wrappers/AdHandler.h"

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/scene/Object.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "services/advertising/module/AdvertisementConsole.h"
#include "services/advertising/services/AdUtils.h"
#include "services/advertising/services/AdvertisementStatusHandler.h"
#include "services/advertising/telemetry/AdvertisementTelemetry.h"
#include "services/advertising/wrappers/AdExtensions.h"
#include "services/network/telemetry/TavixNetworkTelemetry.h"
#include "telemetry/front/TavixTelemetry.h"

namespace Tavix::Advertisements {
namespace {

using Status = AdStatusListener::Status;
using RewardResult = AdRewardInfo::eRewardResult;

// Drops the fraction instead of rounding, so 12.9 seconds become "12".
std::string WholeSeconds(double seconds) {
    return std::to_string(static_cast<long long>(seconds));
}

}  // namespace

ENGINE_CLASS(AdHandler, Engine::Component);

// The service is found through the object's name, which AdWrapper::MakeHandlerHost builds from the
// module key and HANDLER_PREFIX: "ABCAdHandler" leaves "ABC". If no service has that name, the
// listener stays null and the first entry taken ends the run.
void AdHandler::Awake() {
    std::string serviceName = Name();
    if (const auto at = serviceName.rfind(HANDLER_PREFIX); at != std::string::npos)
        serviceName.erase(at, std::string_view(HANDLER_PREFIX).size());
    m_Service = AdvertisementHelper::GetAdServiceFromName(serviceName);
    if (m_Service) {
        const auto configuration = m_Service->Wrapper()->Configuration();
        if (configuration) m_WaitTime = configuration->AdHandlerWaitTime();
        m_Listener = m_Service->Listener();
        m_Listener->AddOnAdStatusReceived({this, &AdHandler::OnCallbackReceived});
    }
    AdvertisementConsole::LogMessage(AdvertisementConsole::eLevel::INFO,
                                     Name() + " : Service processing Ad: " + serviceName);
}

void AdHandler::OnDestroy() {
    // CleanUpHandler has already unsubscribed on the normal path. This covers an object destroyed
    // in another way, whose listener would otherwise keep a callback to it.
    if (m_Listener) m_Listener->RemoveOnAdStatusReceived({this, &AdHandler::OnCallbackReceived});
    // The exchange lets only the first pass go on to the report.
    if (std::exchange(m_HasReported, true)) return;
    // The callback is moved out and the members are cleared before it is called, because the
    // caller may start another handler from inside it.
    const ResultCallback callback = std::exchange(m_Callback, nullptr);
    m_OnCacheSuccess = nullptr;
    m_RefreshCacheCallback.Clear();
    m_RewardGiven = false;
    callback(m_IsPreloadAction ? m_PreloadSuccess : m_AdSuccess);
}

void AdHandler::ManageAd(const Entries& entries, ResultCallback callback, bool) {
    InitHandler(entries, std::move(callback), false, nullptr);
}

void AdHandler::ManagePreloadAd(const Entries& entries, ResultCallback callback, CacheSuccessCallback onCacheSuccess) {
    InitHandler(entries, std::move(callback), true, std::move(onCacheSuccess));
}

// Stores the request without starting it; the next Update takes the first entry. The entry index
// is not set back, so a handler serves one list, and AdWrapper cleans and recreates its handler
// before handing over another.
void AdHandler::InitHandler(const Entries& entries, ResultCallback callback, bool isPreloading,
                            CacheSuccessCallback onCacheSuccess) {
    m_AdEntryList = entries;
    m_Callback = std::move(callback);
    m_IsPreloadAction = isPreloading;
    if (isPreloading) m_OnCacheSuccess = std::move(onCacheSuccess);
    // Cleared last, since this is what lets Update begin.
    m_IsCurrentlyProcessingAd = false;
}

void AdHandler::Update() {
    if (!m_IsCurrentlyProcessingAd && !m_IsDestroyed) TakeNextEntry();
    if (m_AdHandlerTimer) m_AdHandlerTimer->Update();
}

// The processing flag stays set until AttemptNextAdEntry clears it, so at most one entry is in
// progress. With two entries the index goes from 0 to 2, and the third call finds the list used up
// and ends the run. An empty list ends on the first call, which reports false.
void AdHandler::TakeNextEntry() {
    m_IsCurrentlyProcessingAd = true;
    if (m_CurrentAdEntryIndex >= static_cast<int>(m_AdEntryList.size())) {
        CleanUpHandler();
        return;
    }
    m_AdBeingProcessed = m_AdEntryList[m_CurrentAdEntryIndex++];
    m_AdType = AdExtensions::AdType(m_AdBeingProcessed);
    AdvertisementHelper::SetCurrentAdType(m_AdType);
    if (m_IsPreloadAction) {
        PreLoadAdService(m_AdBeingProcessed.Id);
    } else {
        CallService();
    }
}

void AdHandler::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && m_Listener) m_Listener->ResumeTimer();
}

void AdHandler::PreLoadAdService(const std::string& id) {
    if (!m_Listener) return CleanUpHandler();
    m_Listener->SendServiceStatus(Status::AD_CACHE_REQUESTED);
    // Started after the request status is sent, because OnCallbackReceived stops the timer for the
    // statuses it handles, and before the load, so that a quick answer finds a running timer to
    // stop.
    m_Listener->StartAdvertisementTimer(AdvertisementTimerTracker::eTimerType::AD_CACHING,
                                        static_cast<float>(m_WaitTime));
    switch (m_AdType) {
        case AdConfig::AdType::Interstitial: LoadInterstitialAd(id); break;
        case AdConfig::AdType::Video: LoadVideoAd(id); break;
        case AdConfig::AdType::Reward: LoadRewardedAd(id); break;
        case AdConfig::AdType::HubButton: LoadHubButtonAd(id); break;
        default: break;  // nothing loads it, and the watchdog ends the attempt
    }
}

// Announces the display and starts its watchdog, but does not itself show anything. An override
// that leaves this out also loses the start time that GetAdDuration measures from.
void AdHandler::CallService() {
    if (!m_Listener) return CleanUpHandler();
    const std::string service = ServiceName();
    AdvertisementTelemetry::LogEvent(
        AdvertisementTelemetry::GetTelemetryEvent({AD_DISPLAY_REQUEST, m_AdBeingProcessed, service, false}));
    LogMediationEvent(AD_DISPLAY_REQUEST, NONE);
    m_AdTimeAtStart = AdUtils::GetUnixTimestamp();
    m_Listener->SendServiceStatus(Status::AD_DISPLAY_REQUESTED);
    m_Listener->StartAdvertisementTimer(AdvertisementTimerTracker::eTimerType::AD_DISPLAY,
                                        static_cast<float>(m_WaitTime));
    LogTelemetry(AD_START, false);
}

// Both callers read the wrapper through m_Service straight after this test, so it has to include
// the null check.
bool AdHandler::IsRewardedEntryOfAService() const {
    return m_AdBeingProcessed.Type == "Reward" && m_Service;
}

void AdHandler::CacheSuccess(const std::string&) {
    if (IsRewardedEntryOfAService()) {
        RewardAdsTelemetry::CacheRewardedAd(CACHE_REWARDED_AD_SUCCESS,
                                            Engine::EnumName(m_Service->Wrapper()->GetSDKType()));
        RewardAdsTelemetry::UpdateTotalRewardedAdsCached();
    }
    if (m_IsPreloadAction) {
        m_PreloadSuccess = true;
        FinishAdCycle();
    }
}

void AdHandler::CacheFailed(const std::string&) {
    // Set before the status goes out, because AttemptNextAdEntry reads it to tell a cache refresh
    // that this entry failed.
    m_PreloadFailed = true;
    if (m_Listener) m_Listener->SendServiceStatus(Status::AD_CACHE_FAILED);
}

void AdHandler::ThirdPartyCacheFailed(const std::string& error) {
    if (IsRewardedEntryOfAService())
        RewardAdsTelemetry::CacheRewardedAd(CACHE_REWARDED_AD_FAIL,
                                            Engine::EnumName(m_Service->Wrapper()->GetSDKType()));
    CacheFailed(error);
}

// The reward is settled first, while the entry is still current. The dismissed status can end the
// run, so the flags that OnDestroy reports are set before it is sent.
void AdHandler::AdShowSuccess(RewardResult rewardResult) {
    HandleRewardResult(rewardResult);
    m_AdSuccess = true;
    m_AdFailed = false;
    if (m_Listener) m_Listener->SendServiceStatus(Status::AD_DISMISSED);
}

void AdHandler::AdShowFailed(RewardResult rewardResult) {
    HandleRewardResult(rewardResult);
    m_AdSuccess = false;
    m_AdFailed = true;
    if (m_Listener) m_Listener->SendServiceStatus(Status::AD_DISPLAY_FAILED);
}

void AdHandler::HandleRewardResult(RewardResult rewardResult) {
    if (m_AdType != AdConfig::AdType::Reward) return;
    RewardResult result = rewardResult;
    // NONE means that the service gave no verdict. The reward then counts as earned only if the
    // timed cleanup has set m_RewardGiven; otherwise it is reported as failed.
    if (result == RewardResult::NONE)
        result = m_RewardGiven ? RewardResult::REWARD_SUCCESS : RewardResult::REWARD_FAILED;
    const bool isRewarded = result == RewardResult::REWARD_SUCCESS;
    if (isRewarded) {
        RewardAdsTelemetry::UpdateTotalRewardedAdsViewed();
        // A refused reward earned nothing, so it adds nothing to the total.
        RewardAdsTelemetry::UpdateTotalCurrencyFromRewardedAds(m_AdBeingProcessed.CurrencyValue);
    }
    RewardAdsTelemetry::CloseRewardedAd(isRewarded, GetAdDuration(), m_AdBeingProcessed.ShowCloseButton);
    AdvertisementHelper::AdRewardResult(result);
}

void AdHandler::OnCallbackReceived(AdStatusListener& listener) {
    // A status may still arrive between the request to destroy the object and OnDestroy, and it
    // must not start or finish anything.
    if (m_IsDestroyed) return;
    const Status status = listener.GetStatus();
    if (m_IsPreloadAction) {
        const std::string location = m_AdBeingProcessed.Location.empty()
                                         ? std::string(UNKNOWN_LOCATION)
                                         : Engine::Strings::ToUpper(m_AdBeingProcessed.Location);
        // With location "Lobby", service "S1" and a failed load the event is
        // "ADCACHERESULT.LOBBY.S1.AD_CACHE_FAILED".
        TavixTelemetry::LogEvent(
            Engine::Format("{0}.{1}.{2}.{3}", CACHE_RESULT, location, ServiceName(), Engine::EnumName(status)));
    }
    // The awaited answer has arrived. Stopping here also keeps the display watchdog from firing
    // while an advertisement that has appeared is still running.
    listener.StopAdvertisementTimer();

    switch (status) {
        case Status::AD_DISPLAY_TIME_OUT:
            LogMediationEvent(AD_FAILED, Engine::EnumName(status));
            AttemptNextAdEntry();
            break;
        case Status::AD_DISPLAYED:
            // The impression is logged at the moment of display, so its duration has to be 0 and
            // not a value left from an earlier entry.
            m_AdDuration = 0.0;
            AdvertisementTelemetry::SaveAdCount(m_AdType);
            LogTelemetry(AD_IMPRESSION, true);
            break;
        case Status::AD_DISPLAY_FAILED:
            LogMediationEvent(AD_FAILED, Engine::EnumName(status));
            // A rewarded display that failed ends the request: another slot would not be what the player asked for.
            if (m_AdType == AdConfig::AdType::Reward) {
                CleanUpHandler();
            } else {
                AttemptNextAdEntry();
            }
            break;
        case Status::AD_DISMISSED:
            // LogTelemetry reads m_AdDuration, so it is measured before the completion events are
            // built.
            m_AdDuration = GetAdDuration();
            LogTelemetry(AD_COMPLETED, false);
            FinishAdCycle();
            break;
        case Status::AD_CACHE_SUCCESS:
            m_OnCacheSuccess(m_AdBeingProcessed);
            FinishAdCycle();
            break;
        case Status::AD_CACHE_TIME_OUT:
            // A load that never answered failed, also for a cache refresh.
            m_PreloadFailed = true;
            [[fallthrough]];
        case Status::AD_CACHE_FAILED:
            LogMediationEvent(AD_CACHE_REQUEST, Engine::EnumName(status));
            AttemptNextAdEntry();
            break;
        default: break;
    }
}

// Raises the refresh result before the flags are cleared, since the result is read from
// m_PreloadFailed. It does not start the next entry itself; clearing the processing flag leaves
// that to the next Update.
void AdHandler::AttemptNextAdEntry() {
    if (m_Listener && m_Listener->RefreshRequested) {
        m_RefreshCacheCallback.Raise(
            m_AdBeingProcessed, m_PreloadFailed ? AdWrapper::eCacheStatus::FAILED : AdWrapper::eCacheStatus::SUCCESS);
    }
    m_AdFailed = m_AdSuccess = m_PreloadFailed = m_PreloadSuccess = false;
    m_IsCurrentlyProcessingAd = false;
}

// A cache refresh goes on through the whole list, while a normal run stops at the first entry that
// succeeds.
void AdHandler::FinishAdCycle() {
    if (m_Listener && m_Listener->RefreshRequested) {
        AttemptNextAdEntry();
    } else {
        CleanUpHandler();
    }
}

void AdHandler::CleanUpHandler() {
    // Several paths can reach this for the same run, so repeated calls do nothing.
    if (m_IsDestroyed) return;
    AdvertisementStatusHandler::StopAdvertisementTimerForAllServices();
    if (m_Listener) {
        m_Listener->RemoveOnAdStatusReceived({this, &AdHandler::OnCallbackReceived});
        // The listener belongs to the service and is used by later handlers, which must not
        // inherit the refresh mode.
        m_Listener->RefreshRequested = false;
    }
    m_AdHandlerTimer.reset();
    m_IsDestroyed = true;
    // OnDestroy delivers the result, so nothing is reported from here.
    Engine::Destroy(GetGameObject());
}

void AdHandler::StartTimedCleanUp() {
    // A second call leaves the running countdown as it is instead of restarting it.
    if (m_AdHandlerTimer) return;
    const auto configuration = m_Service ? m_Service->Wrapper()->Configuration() : nullptr;
    const int seconds = configuration ? configuration->AdHandlerCleanupTimer()
                                      : AdWrapperConfiguration::Defaults::AD_HANDLER_CLEANUP_TIMER;
    m_AdHandlerTimer = std::make_unique<Timer>(static_cast<float>(seconds), true);
    m_AdHandlerTimer->m_OnDone.Add(this, &AdHandler::OnTimedCleanUp);
    m_AdHandlerTimer->Start();
}

void AdHandler::OnTimedCleanUp() {
    // Set before AdShowSuccess, which passes NONE and so lets this flag decide the reward. A timed
    // cleanup therefore counts as a rewarded view.
    m_RewardGiven = true;
    m_AdHandlerTimer->m_OnDone.Remove(this, &AdHandler::OnTimedCleanUp);
    AdShowSuccess(RewardResult::NONE);
    FinishAdCycle();
}

double AdHandler::GetAdDuration() const {
    return AdUtils::GetSecondsSinceDisplayed(m_AdTimeAtStart);
}

std::string AdHandler::ServiceName() const {
    return m_Listener ? m_Listener->ServiceName() : std::string();
}

void AdHandler::LogMediationEvent(const char* eventName, const std::string& errorCode) {
    TelemetryEvent event =
        AdvertisementTelemetry::GetTelemetryEvent({eventName, m_AdBeingProcessed, ServiceName(), true});
    event.AddParameter(ERROR_CODE, errorCode);
    AdvertisementTelemetry::LogEvent(event);
}

// Logs the same moment three times: without mediation details, under a name that ends in the
// service, and under the plain name with the duration. Only the last can carry the previous
// service, with FIRST_IMPRESSION in its place when there was none.
void AdHandler::LogTelemetry(const std::string& eventName, bool trackPreviousService) {
    const std::string service = ServiceName();
    const std::string duration = WholeSeconds(m_AdDuration);
    const TelemetryEvent plain =
        AdvertisementTelemetry::GetTelemetryEvent({eventName, m_AdBeingProcessed, service, false});
    const TelemetryEvent named = AdvertisementTelemetry::GetTelemetryEvent(
        {eventName + "." + service, m_AdBeingProcessed, service, true, duration});
    TelemetryEvent full =
        AdvertisementTelemetry::GetTelemetryEvent({eventName, m_AdBeingProcessed, service, true, duration});
    if (trackPreviousService) {
        const std::string& previous = AdvertisementHelper::LastServedService();
        full.AddParameter(PREVIOUS_NETWORK, previous.empty() ? std::string(FIRST_IMPRESSION) : previous);
    }
    AdvertisementTelemetry::LogEvent(plain);
    AdvertisementTelemetry::LogEvent(named);
    AdvertisementTelemetry::LogEvent(full);
}

}  // namespace Tavix::Advertisements
