/*
 * Declares the static front through which a game preloads and shows advertisements, together with
 * the event type that it reports through and the string names that it shares with its callers.
 * Wrappers are registered under a service name, and the show and preload requests then name only a
 * location, never a service. Those requests return nothing, so a caller learns the outcome by
 * subscribing to the events before it asks. As no instance exists, all callers share one registry,
 * one current attempt and one set of handlers.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "services/advertising/config/AdvertisementHelperConfiguration.h"
#include "services/advertising/services/AdService.h"
#include "services/advertising/wrappers/AdConfig.h"

namespace Tavix::Advertisements {

// The forward declaration is enough to pass a shared_ptr by reference, as RegisterAdvertisement
// does. Code that creates or dereferences a wrapper needs the full definition.
class AdWrapper;

/// An event that holds each handler once: adding one again only moves it to the end.
template <class... Args>
class UniqueEvent : public Engine::Event<Args...> {
public:
    using Handler = typename Engine::Event<Args...>::Handler;

    // Removing first is what keeps a handler single: with A and B held, adding A again leaves B,
    // then gives B, A. A screen can therefore subscribe each time it opens and still be called
    // once per raise. The match relies on the equality of Handler, so two handlers that compare
    // unequal are both kept. The second call must name the base class, because a plain Add would
    // find this same function and recurse without end.
    void Add(const Handler& handler) {
        this->Remove(handler);
        Engine::Event<Args...>::Add(handler);
    }
    // Declaring Add in this class hides the overloads of the base class, so the form that takes a
    // target and a function has to be offered again here.
    template <class Target, class Function>
    void Add(const Target& target, Function function) {
        // Goes through the overload above rather than the base class, so handlers built from a
        // target and a function are also held once.
        Add(Handler(target, std::move(function)));
    }
};

/// The advertisement front. Screens ask it to preload and show by location; it queues the requests and works them
/// strictly one at a time through the registered services, and every display request ends in OnAdResult, refused
/// ones too. All of it is static, and runs on the main thread.
class AdvertisementHelper {
public:
    using ServiceList = std::vector<std::shared_ptr<AdService>>;

    static constexpr const char* MODULE_KEY = "AdvertisementHelper";
    static constexpr const char* PROMO_TOGGLE_KEY = "AdvertisementPromoKey";
    static constexpr const char* LAST_SUCCESSFUL_SERVICE_KEY = "LAST_SUCCESSFUL_SERVICE";
    static constexpr const char* ADVERTISEMENT_INDEX_SAVE_KEY = "ADVERTISEMENT_INDEX";
    static constexpr const char* LAST_COUNTRY_INITIALIZED = "_LastCountryInitialized";
    static constexpr const char* WARNING_FREQUENCY = "AdvertisementWarningFrequency";
    static constexpr const char* AGE_GATE_FLOW = "GO_TO_AGE_GATE";
    static constexpr const char* MIXED_AUDIENCE_AGE_FLOW = "GO_TO_MIXED_AUDIENCE_AGE_GATE";
    static constexpr int DEFAULT_TOTAL_PLAY_TIME_TIMER_VALUE = 60;  // seconds

    // Requests, worked in the order made.
    static void ShowAdvertisement(const std::string& location, float reward, const std::string& locationPrefix = {},
                                  bool ignoreTimers = false);
    static void ShowInterstitial(const std::string& location, float reward, const std::string& locationPrefix = {});
    // Takes no reward amount, unlike the two show calls above.
    static void ShowRewardAdvertisement(const std::string& location, bool ignoreTimers);
    static void PreloadAdvertisement(const std::string& location, bool ignorePlaytimeTimer);
    // Passes false, so an interstitial preload never asks to skip the playtime timer. A caller
    // that needs to skip it must call PreloadAdvertisement with true.
    static void PreLoadInterstitial(const std::string& location) { PreloadAdvertisement(location, false); }
    static void PreloadRewardAdvertisement(const std::string& location, bool ignorePlaytimeTimer);
    /// For every event that telemetry logs: an interstitial where the configuration names the event.
    static void ShowTelemetryInterstitial(const std::string& eventName, std::string_view locationPrefix);

    static void Initialize();
    static bool Initialized();
    static Engine::Ref<AdvertisementHelperConfiguration> Configuration();
    static void UpdateConfiguration();
    static bool IsAdvertisementEnabled();

    // The registry.
    static void RegisterAdvertisement(const std::shared_ptr<AdWrapper>& advertisement, const std::string& serviceName);
    static bool CanRegisterService(const std::string& serviceName);
    static std::shared_ptr<AdService> GetAdServiceFromName(const std::string& serviceName);
    template <class T>
    static std::shared_ptr<T> GetAdWrapper() {
        // Searches in list order and returns the first match. If T is a base of several wrappers,
        // the one whose service stands earliest wins, so ask for the concrete type when it
        // matters. Every entry is dereferenced unchecked, so the list must never hold a null
        // service.
        for (const auto& service : RegisteredServices()) {
            // The cast gives an empty pointer both for a wrapper of another type and for a service
            // without a wrapper, so either is passed over. The result shares ownership, and a
            // caller that keeps it keeps the wrapper alive. T must be a complete type where this
            // is instantiated.
            if (auto wrapper = std::dynamic_pointer_cast<T>(service->Wrapper())) return wrapper;
        }
        // Reached when no service has such a wrapper, an empty registry included, so callers must
        // test the result before using it.
        return nullptr;
    }
    // Returns a reference, not a copy. Do not register or clear services while looping over it,
    // since changing a vector can invalidate the iterators in use; copy the list first if the loop
    // body may do so.
    static const ServiceList& RegisteredServices();
    static bool HasAdServicesInRegistry();
    static bool IsUsing3rdPartySDK();
    static bool IsUsingAdsSDKs(bool includeEnabled) { return IsUsing3rdPartySDK(); }
    /// Only for tests and a reset: forgets every service, request and count of this run.
    static void ClearRegistry();

    static void InitializeServices();
    static void UpdateReadyStatus();
    /// These bypass the queue.
    static void PreloadAllServices();
    static void PreloadService(const std::shared_ptr<AdService>& service, Engine::Action<bool> callback);
    static void PreloadService(const std::string& serviceName, Engine::Action<bool> callback);
    static void RefreshCache();
    static bool IsCacheRefreshing();
    static void AdRewardResult(AdRewardInfo::eRewardResult result);
    static void ResetAll();

    // The attempt in progress.
    static bool IsAttemptingToShowAd();
    // Returned by value, so the caller's text stays as it was when a later request replaces the
    // location.
    static std::string LocationBeingShown();
    static std::string LocationPrefix();
    static AdConfig::AdType CurrentAdType();
    static void SetCurrentAdType(AdConfig::AdType type);
    static std::shared_ptr<AdService> CurrentProcessingAdService();
    // Returned by reference, unlike the location above; copy the string to remember which service
    // it named at this moment.
    static const std::string& LastServedService();
    static double LastShownTime();
    static std::string SecondaryAdService();
    static void SetSecondaryAdService(std::string service);
    static std::shared_ptr<AdService> LastSuccessfullAdService();
    static bool IsAdBeingDisplayed();
    static bool IsRewardPreloaded() { return false; }
    static bool HasSuccessfullyCachedAnAd() { return false; }
    static double LastCacheStatusCheck() { return 0.0; }
    static int GetRewardCurrencyValue(const std::string& location);
    static std::string GetRewardCurrencyType(const std::string& location);
    static void OnAdPromptShown(const std::string& location);

    // The rules and gating questions.
    static bool CanShowAdvertisement(const std::string& location, bool ignoreTimer);
    static bool CanToggleAdvertisement();
    static bool IsUnderage();
    static void UpdateUnderageStatus();
    static int AdulthoodAge();
    static bool ShouldShowAdvertisementWarning();
    static AdvertisementAdConfig::eWarningViewAction GetWarningViewAction();
    static bool ShouldShowMessageBox();
    static bool ShouldShowAgeGateAfterMessageBox();
    static bool ShouldShowMessageBoxAfterAgeGate();
    static bool ShouldExitOnAgeGateFailure();
    static bool ShouldRemoveAdvertisementOnAgeGateFail();
    // The leading colons start the lookup at the global namespace, so an AgeGate declared inside
    // Tavix cannot be picked up instead.
    static ::AgeGate::eChallengeType GetChallengeType();
    static std::string GetFlowAction();
    static bool FullScreenCloseButtonEnabled();
    static int IntroAdvertisementTimeOutTime();
    static bool IsAdvertisementMixedAudienceGateEnabledByCountry();
    static std::vector<std::string> CountriesFilteredByAction(const std::string& action);
    static bool IsUnknownCountryCode(const std::string& countryCode);
    static void CheckCountryChange(const std::string& newCountry);
    static int IncreaseAttempt();
    static void LoadAttempt(const std::string& location);
    static void SaveAttempt(const std::string& location);
    static void ResetAttemptCount();
    static void UpdateAdsShownToday();
    static int GetAdServiceIndex();
    static void MoveToNextService();
    /// The data server's country, "XX" while unknown.
    static std::string ClientCountryCode();

    /// Installed by the game; asked before each service is asked to show.
    static Engine::Callback<bool()>& CanShowAdvertisements();

    // This and the events below are returned by reference so that handlers reach the shared event.
    // Bind the result with auto& or call Add on it directly; plain auto would make a copy, and
    // handlers added to that would not be on the shared one.
    static UniqueEvent<>& OnAdSuccess();
    static UniqueEvent<>& OnAdFailure();
    // The event to wait on when a screen must resume whatever happened, because a refused request
    // raises it as well.
    static UniqueEvent<>& OnAdResult();
    static UniqueEvent<AdRewardInfo::eRewardResult, const AdRewardInfo&>& OnAdRewardResult();
    // Carries the success flag and a string, so one handler can serve several preloads; rewarded
    // preloads have their own event below.
    static UniqueEvent<bool, const std::string&>& OnPreloadResult();
    static UniqueEvent<bool, const std::string&>& OnRewardPreloadResult();
    static UniqueEvent<>& AdvertisementsReady();
    static UniqueEvent<>& OnServerResponseReceivedCallback();
};

/// The country filters of the front's "FilterActions".
struct FilterActionKeys {
    // These texts are looked up in configuration data, so changing one here without changing the
    // data breaks the match.
    static constexpr const char* ENABLED_COUNTRIES_ACTION = "EnabledMixedAudienceAgeGate";
    static constexpr const char* DISABLED_COUNTRIES_ACTION = "DisabledMixedAudienceAgeGate";
};
struct FilterActionValues {
    static constexpr const char* COUNTRIES = "Countries";
};

/// The locations that the framework itself names.
struct AdvertisementLocationName {
    // Locations are plain strings, so a game can pass names of its own beside these. Compare them
    // as std::string: using == on two const char pointers compares addresses, not text.
    static constexpr const char* INTRO_VIDEO = "IntroVideo";
    static constexpr const char* LAUNCH = "Launch";
    static constexpr const char* MAIN_MENU = "MainMenu";
    static constexpr const char* HOME_BUTTON = "HomeButton";
    static constexpr const char* IN_GAME = "InGame";
    static constexpr const char* PARENT = "Parent";
    static constexpr const char* PAYOFF = "Payoff";
    static constexpr const char* ACTIVITY = "Activity";
    static constexpr const char* MOREAPPS = "MoreApps";
    static constexpr const char* REWARD = "Reward";
    static constexpr const char* DEFAULT = "Default";
    static constexpr const char* TIMED_AD = "TimedAd";
};

}  // namespace Tavix::Advertisements
