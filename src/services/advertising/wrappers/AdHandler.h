/*
 * Declares the component that a service derives from to load and show its advertisements. The
 * derived class overrides the load methods and CallService, then reports outcomes through
 * CacheSuccess, CacheFailed, AdShowSuccess and AdShowFailed, which update the flags and either
 * move the run on or send a status. The base class keeps the entry list, the watchdog and the
 * final report private, so overrides should call the base methods to keep the run moving.
 * AdWrapper creates the component through the template at the end.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/time/Timer.h"
#include "engine/scene/Component.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "services/advertising/services/AdStatusListener.h"
#include "services/advertising/wrappers/AdWrapper.h"

namespace Tavix::Advertisements {

/// Works one list of placements, one entry per frame, and reports the outcome once, when its object is destroyed.
/// A service's handler starts the loads and displays and reports each outcome through the calls below.
class AdHandler : public Engine::Component {
public:
    using Entries = AdWrapper::Entries;
    using ResultCallback = AdWrapper::ResultCallback;
    using CacheSuccessCallback = Engine::Action<AdConfig::AdEntry>;
    using RefreshCallback = Engine::Action<AdConfig::AdEntry, AdWrapper::eCacheStatus>;

    // Despite its name it is put at the end of the host object's name. MakeHandlerHost appends it
    // and Awake strips it, so both have to use this constant.
    static constexpr const char* HANDLER_PREFIX = "AdHandler";
    static constexpr const char* AD_START = "StartAd";
    static constexpr const char* AD_DISPLAY_REQUEST = "ADDISPLAYREQUEST";
    static constexpr const char* AD_CACHE_REQUEST = "ADCACHEREQUEST";
    static constexpr const char* AD_FAILED = "ADFAILED";
    static constexpr const char* ERROR_CODE = "error_code";
    static constexpr const char* CACHE_RESULT = "ADCACHERESULT";
    static constexpr const char* UNKNOWN_LOCATION = "UNKNOWN";
    static constexpr const char* AD_IMPRESSION = "ADIMPRESSION";
    static constexpr const char* FIRST_IMPRESSION = "FIRST_IMPRESSION";
    static constexpr const char* PREVIOUS_NETWORK = "previous_network";
    static constexpr const char* AD_COMPLETED = "CompleteAd";
    static constexpr const char* AD_CLICKED = "ADCLICKED";
    static constexpr const char* CACHE_REWARDED_AD_SUCCESS = "success";
    static constexpr const char* CACHE_REWARDED_AD_FAIL = "failure";
    static constexpr const char* NONE = "NONE";
    static constexpr const char* FLOW_ACTION_GO_TO_AGE_GATE_POPUP = "GO_TO_ADVERTISEMENT_AGE_GATE_POPUP";

    virtual void ManageAd(const Entries& entries, ResultCallback callback, bool testMode);
    virtual void ManagePreloadAd(const Entries& entries, ResultCallback callback, CacheSuccessCallback onCacheSuccess);

    AdConfig::AdType AdType() const { return m_AdType; }
    bool IsDestroyed() const { return m_IsDestroyed; }
    const AdConfig::AdEntry& AdBeingProcessed() const { return m_AdBeingProcessed; }
    bool IsPreloadAction() const { return m_IsPreloadAction; }
    /// Told each entry's load outcome while a cache refresh walks the list; a callback is held once.
    UniqueEvent<AdConfig::AdEntry, AdWrapper::eCacheStatus>& RefreshCacheCallback() { return m_RefreshCacheCallback; }
    // Ends the run as a success after the configured number of seconds, unless it has ended before
    // then.
    void StartTimedCleanUp();
    /// Seconds since the current display was requested.
    double GetAdDuration() const;
    void LogTelemetry(const std::string& eventName, bool trackPreviousService);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

    virtual void InitHandler(const Entries& entries, ResultCallback callback, bool isPreloading,
                             CacheSuccessCallback onCacheSuccess);
    virtual void PreLoadAdService(const std::string& id);
    // The four load methods do nothing by default. A service that lacks a kind can leave its
    // method out, and the caching watchdog then moves the run to the next entry.
    virtual void LoadInterstitialAd(const std::string& id) {}
    virtual void LoadVideoAd(const std::string& id) {}
    virtual void LoadRewardedAd(const std::string& id) {}
    virtual void LoadHubButtonAd(const std::string& id) {}
    virtual void CacheSuccess(const std::string& info);
    virtual void CacheFailed(const std::string& error);
    virtual void ThirdPartyCacheFailed(const std::string& error);
    virtual void AdShowFailed(AdRewardInfo::eRewardResult rewardResult);
    virtual void AdShowSuccess(AdRewardInfo::eRewardResult rewardResult);
    virtual void CallService();
    virtual void HandleRewardResult(AdRewardInfo::eRewardResult rewardResult);
    virtual void CleanUpHandler();
    // Runs for each status of the listener, including those that this handler sent.
    virtual void OnCallbackReceived(AdStatusListener& listener);

    const std::shared_ptr<AdService>& Service() const { return m_Service; }
    const std::shared_ptr<AdStatusListener>& Listener() const { return m_Listener; }
    std::string ServiceName() const;

    AdConfig::AdEntry m_AdBeingProcessed;
    // Holds the default until the first entry is taken, so it says nothing about the request
    // before then.
    AdConfig::AdType m_AdType = AdConfig::AdType::Interstitial;
    double m_AdTimeAtStart = 0.0;  // Unix seconds
    double m_AdDuration = 0.0;     // seconds

private:
    bool IsRewardedEntryOfAService() const;
    void AttemptNextAdEntry();
    void FinishAdCycle();
    void TakeNextEntry();
    void OnTimedCleanUp();
    void LogMediationEvent(const char* eventName, const std::string& errorCode);

    Entries m_AdEntryList;
    // Index of the entry to take next, one past the entry being processed.
    int m_CurrentAdEntryIndex = 0;
    ResultCallback m_Callback;
    CacheSuccessCallback m_OnCacheSuccess;
    UniqueEvent<AdConfig::AdEntry, AdWrapper::eCacheStatus> m_RefreshCacheCallback;
    bool m_IsPreloadAction = false;
    bool m_IsCurrentlyProcessingAd = true;  // no entry is taken before a list is given
    bool m_AdFailed = false;
    // Reported to the callback after a display run; a preload run reports m_PreloadSuccess
    // instead.
    bool m_AdSuccess = false;
    bool m_PreloadSuccess = false;
    bool m_PreloadFailed = false;
    bool m_RewardGiven = false;
    std::shared_ptr<AdService> m_Service;
    std::shared_ptr<AdStatusListener> m_Listener;
    // Limits the wait for a load and, separately, the wait for a display. Awake replaces it when
    // the service has a configuration.
    int m_WaitTime = AdWrapperConfiguration::Defaults::AD_HANDLER_WAIT_TIME;  // seconds
    std::unique_ptr<Timer> m_AdHandlerTimer;
    // Set when destruction is requested, which comes before OnDestroy runs. Late statuses and
    // updates check it.
    bool m_IsDestroyed = false;
    // Set once the callback has been taken, so that it cannot be called twice.
    bool m_HasReported = false;
};

// Reuses the current handler if it is of type T and otherwise adds one to a new host object. It is
// defined here because it needs the complete AdHandler, while this header already includes the one
// of AdWrapper. Code that calls it has to include this header.
template <std::derived_from<AdHandler> T>
Engine::Ref<T> AdWrapper::GetHandlerInstance() {
    if (const Engine::Ref<T> current = m_CurrentAdHandler.As<T>()) return current;
    const Engine::Ref<T> handler = MakeHandlerHost()->AddComponent<T>();
    m_CurrentAdHandler = handler;
    return handler;
}

}  // namespace Tavix::Advertisements
