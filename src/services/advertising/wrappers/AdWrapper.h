/*
 * Declares the base class through which the framework drives one advertisement service, from
 * registration to display. RegisterService creates a service, records it under its key and then
 * runs its two start-up hooks. A display is decided by rule methods that pass a bit verdict along
 * and work on a list of placements, and the Handle methods take the sorted list that results.
 * Loading and showing report through a ResultCallback. The configuration, the current handler, the
 * cache results and the timers are state of each service, while the registry is reached through
 * static methods.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "services/advertising/config/AdWrapperConfiguration.h"
#include "services/advertising/services/AdService.h"
#include "services/advertising/wrappers/AdConfig.h"

namespace Tavix::Advertisements {

// Forward declarations suffice here, because the class holds both types through Ref or unique_ptr.
// Code that instantiates GetHandlerInstance<T> needs the full AdHandler, since std::derived_from
// has to see the inheritance.
class AdHandler;
class MasterKey;

/// One advertisement service as the framework sees it: it owns the service's configuration, applies the rules and
/// decides which placements to load or show, and hands each list of placements to a handler. A service derives from
/// it and from AdHandler.
class AdWrapper : public Engine::Tracked {
public:
    using ResultCallback = Engine::Action<bool>;
    using Entries = std::vector<AdConfig::AdEntry>;

    enum class eCacheStatus { UNKNOWN = 0, SUCCESS = 1, FAILED = 2 };
    // The macro is given the names a second time, so a new value belongs in both lists.
    friend ENGINE_ENUM(eCacheStatus, UNKNOWN, SUCCESS, FAILED);
    enum class eSDKType { CrossPromo = 0, ThirdParty = 1 };
    friend ENGINE_ENUM(eSDKType, CrossPromo, ThirdParty);

    /// The rules' verdict as bits; 0 lets the advertisement through.
    enum class eShowInterstitialResult : int {
        // Each failure has a bit of its own, so one verdict can carry several reasons: 8 and 512
        // together give 520. A new value must be an unused power of two.
        SUCCESS = 0,
        ADVERTISEMENT_DISABLED = 1,
        INTERNET_UNREACHABLE = 2,
        FIRST_LAUNCH_CHECK_FAILED = 4,
        SHOW_MINUTES_BEFORE_FIRST_AD_FAILED = 8,
        NO_ADS_IN_LOCATION_ENABLED = 16,
        LOCATION_PREFIX_UNDEFINED = 32,
        PROMO_TOGGLE_DISABLED = 64,
        GLOBAL_TIMER_FAILED = 128,
        FREQUENCY_CHECK_FAILED = 256,
        AD_TIMER_FAILED = 512,
        REQUIRED_KEY_CHECK_FAILED = 1024,
        CONDITIONAL_LOCATION_SHOWN = 2048,
        MAX_ADS_SHOWN_TODAY = 4096,
        SESSION_PLAY_TIME_BEFORE_FIRST_AD_FAILED = 8192,
    };
    using Result = eShowInterstitialResult;
    /// A load check: loaded, not loaded, or none when nothing could be asked.
    using LoadStatus = std::optional<bool>;

    static constexpr double SECONDS_IN_A_HOUR = 3600.0;
    static constexpr const char* DEFAULT_PLACEMENT_ID = "default_id";
    static constexpr const char* MASTER_KEY_PATH = "MasterKeys/";
    static constexpr const char* ADVERTISEMENT_SECTION = "ADVERTISEMENTS";
    static constexpr const char* FIRST_SHOWN_DAILY_AD = "FirstShownDailyAd";
    static constexpr const char* ADS_SHOWN_TODAY_COUNT = "AdsShownTodayCount";
    static constexpr int FULL_DAY = 24;

    AdWrapper();
    // Declared here and defined where MasterKey is complete, because unique_ptr cannot destroy a
    // type that is only forward declared.
    ~AdWrapper() override;

    /// Registers a new T under the key, unless one of that key exists; then loads its configuration.
    template <std::derived_from<AdWrapper> T>
    static std::shared_ptr<T> RegisterService(const std::string& moduleKey) {
        // A refused key gives a null pointer, so the caller has to test the result before using
        // it.
        if (!CanRegister(moduleKey)) return nullptr;
        auto wrapper = std::make_shared<T>();
        // The key replaces the default "AdWrapper" before the hooks run, so both can already read
        // ModuleKey().
        wrapper->m_ModuleKey = moduleKey;
        Register(wrapper, moduleKey);
        // The hooks are called here and not from the constructor of AdWrapper, where a virtual
        // call would not reach the version of T.
        wrapper->OnWrapperLoaded();
        wrapper->CreateConfiguration();
        return wrapper;
    }
    // The first registered wrapper that is a T, or derives from it, gives the answer, and later
    // matches are not asked. Without a match the result is false.
    template <std::derived_from<AdWrapper> T>
    static bool IsInitialized() {
        for (const std::shared_ptr<AdWrapper>& wrapper : AllRegistered()) {
            if (const auto typed = std::dynamic_pointer_cast<T>(wrapper)) return typed->m_IsInitialized;
        }
        return false;
    }
    /// In the order of registration.
    static std::vector<std::shared_ptr<AdWrapper>> AllRegistered();

    virtual void Initialize();
    /// Without the rules.
    virtual void ShowAd(const std::string& location, float reward, ResultCallback callback);
    // Unlike ShowAd this takes what the rules need: the location prefix, the frequency and whether
    // the timers count.
    virtual void ShowInterstitial(const std::string& location, const std::string& locationPrefix, float reward,
                                  int frequency, ResultCallback callback, bool ignoreTimers);
    // By default the overloads taking an entry answer "not loaded", while those taking an ad unit
    // answer none. A service that overrides just one overload hides the other of that name from
    // calls through its own type, unless it adds a using-declaration.
    virtual LoadStatus IsRewardAdLoaded(const AdConfig::AdEntry& entry) { return false; }
    virtual LoadStatus IsInterstitialLoaded(const AdConfig::AdEntry& entry) { return false; }
    virtual LoadStatus IsVideoAdLoaded(const AdConfig::AdEntry& entry) { return false; }
    virtual LoadStatus IsHubButtonAdLoaded(const AdConfig::AdEntry& entry) { return false; }
    virtual Result CanShowInterstitial(const std::string& location, const std::string& locationPrefix, int frequency,
                                       bool ignoreTimers);
    /// Also gives the entries that passed.
    virtual Result CanShowInterstitial(const std::string& location, const std::string& locationPrefix, Entries& entries,
                                       int frequency, bool ignoreTimers);
    virtual bool IsAdsSDK() { return true; }
    virtual void LoadAdIdsForCache();
    /// Makes the handler current, normally through GetHandlerInstance<T>().
    virtual void CreateInstance() {}
    virtual void RefreshCache();
    virtual void LoadMasterKey();
    virtual void CreateConfiguration();
    // Follows IsAdsSDK(), so a cross-promotion service needs to override only that method for both
    // answers to agree.
    virtual eSDKType GetSDKType() { return IsAdsSDK() ? eSDKType::ThirdParty : eSDKType::CrossPromo; }
    virtual LoadStatus IsRewardAdLoaded(const std::string& adUnit) { return std::nullopt; }
    virtual LoadStatus IsInterstitialLoaded(const std::string& adUnit) { return std::nullopt; }
    virtual void OnWrapperLoaded();
    // Takes the verdict so far and returns the new one, so the rule groups can be chained and an
    // earlier failure can be carried along.
    virtual Result ServiceRules(Result previousResult, bool ignoreTimer);
    // The entries come by mutable reference, so the location rules can narrow the list as well as
    // add to the verdict.
    virtual Result LocationRules(Result previousResult, const std::string& location, const std::string& locationPrefix,
                                 Entries& entries, int frequency);
    // Null unless a service overrides it, so callers must allow for a service without a
    // configuration of its own.
    virtual Engine::Ref<AdWrapperConfiguration> GetWrapperConfiguration() { return nullptr; }
    virtual void HandlePreloadAdvertisement(const Entries& sortedEntries, ResultCallback callback);
    virtual void HandleAd(const Entries& sortedEntries, ResultCallback callback);
    // A service has to override this to count as having a valid key; IsSDKKeyValid() passes the
    // answer on.
    virtual bool IsValidSDKKey() { return false; }
    virtual bool TimerCheck(const AdConfig::AdEntry& entry);
    virtual bool FrequencyCheck(const AdConfig::AdEntry& entry, int attemptFrequency, const std::string& location);
    virtual void OnResponseReceivedFromServer(TavixStudios::Configurations::DynamicConfiguration& configuration);

    /// The current handler while its object lives, or a new one on an object named for the service.
    template <std::derived_from<AdHandler> T>
    Engine::Ref<T> GetHandlerInstance();
    Engine::Ref<AdHandler> CurrentInstance();
    // Afterwards CurrentHandler() is null until a handler is made current again.
    void CleanHandlerInstance() { m_CurrentAdHandler = nullptr; }
    void TriggerTimedCleanUp();

    void PreloadService(ResultCallback callback);
    // A second spelling of PreloadAdvertisement, differing only in the capital L. It adds no
    // behavior of its own.
    void PreLoadAdvertisement(const std::string& location, const std::string& locationPrefix, int frequency,
                              ResultCallback callback) {
        PreloadAdvertisement(location, locationPrefix, frequency, std::move(callback));
    }
    void PreloadAdvertisement(const std::string& location, const std::string& locationPrefix, int frequency,
                              ResultCallback callback);
    LoadStatus CheckAdLoadStatus(const Entries& sortedEntries);
    void SetInitComplete();
    static void UpdateMaxAdsTimeStamp(AdConfig::AdType adType);
    static bool MaxAdsPerDayShown(const Entries& entries);
    /// Starts a new window with a count of 0 once 24 whole hours have passed since the first of the window.
    static void RenewExpiredDailyWindow();

    const std::string& ModuleKey() const { return m_ModuleKey; }
    Engine::Ref<AdWrapperConfiguration> Configuration() const { return m_Configuration; }
    bool Initialized() const { return m_IsInitialized; }
    bool IsUpdatedFromServer() const { return m_IsUpdatedFromServer; }
    bool IsFirstLaunch() const { return m_IsFirstLaunch; }
    double InitializationTime() const { return m_InitializationTime; }
    // Returns a copy, so changes made by the caller do not reach the cached entry.
    AdConfig::AdEntry CachedAd() const { return m_CachedAd; }
    // The pointer is null until a reward has been set.
    const std::shared_ptr<AdRewardInfo>& RewardInfo() const { return m_RewardInfo; }
    bool IsSDKKeyValid() { return IsValidSDKKey(); }
    // This is the live list and not a copy: a change to it during iteration can invalidate the
    // iterators of the caller.
    const std::vector<std::pair<AdConfig::AdEntry, eCacheStatus>>& CacheMap() const { return m_CacheMap; }
    Engine::Ref<AdHandler> CurrentHandler() const { return m_CurrentAdHandler; }

protected:
    /// A new object named for the service, kept across scene loads so that a change of screen ends no display.
    Engine::Ref<Engine::GameObject> MakeHandlerHost() const;

    bool m_IsAdFeaturesInitialized = false;
    // Despite the capitals these are members of each object, empty at first, and not shared
    // constants.
    std::string FIRST_LAUNCH_KEY;
    std::string PROMO_POPUP_KEY;

private:
    static bool CanRegister(const std::string& moduleKey);
    static void Register(const std::shared_ptr<AdWrapper>& wrapper, const std::string& moduleKey);
    Entries EnabledEntries(const std::string& location) const;
    // Takes the list by value, so sorting leaves the order of the caller's own list alone.
    static Entries SortedByPriority(Entries entries);
    void ShowSorted(const Entries& sorted, float reward, ResultCallback callback);
    void OnCacheSuccess(AdConfig::AdEntry entry);
    void OnCacheRefreshCompleted(AdConfig::AdEntry entry, eCacheStatus status);
    void OnReachabilityChanged(bool isReachable);
    // The const covers the wrapper only; the list passed in can still be changed.
    bool CheckConditionalRules(Entries& entries) const;

    // Holds this default until RegisterService puts in the registered key.
    std::string m_ModuleKey = "AdWrapper";
    Engine::Ref<AdWrapperConfiguration> m_Configuration;
    Engine::Ref<AdHandler> m_CurrentAdHandler;
    std::map<std::string, double> m_LocationTimer;  // when a display was last handed over, Unix seconds
    double m_InitializationTime = 0.0;
    bool m_IsFirstLaunch = true;
    bool m_IsInitialized = false;
    bool m_IsUpdatedFromServer = false;
    // Pairs in a vector keep the order in which they were added, and the same entry may occur
    // twice.
    std::vector<std::pair<AdConfig::AdEntry, eCacheStatus>> m_CacheMap;
    std::unique_ptr<MasterKey> m_MasterKey;
    AdConfig::AdEntry m_CachedAd;
    std::shared_ptr<AdRewardInfo> m_RewardInfo;
};

// An enum class has no bit operators of its own. Combining with SUCCESS changes nothing, as its
// value is 0.
constexpr AdWrapper::Result operator|(AdWrapper::Result a, AdWrapper::Result b) {
    return static_cast<AdWrapper::Result>(static_cast<int>(a) | static_cast<int>(b));
}
// HasFlag(520, 512) is true and HasFlag(520, 4) is false. Asking for SUCCESS gives false for any
// verdict, because no bit is set in it, so test for success with ==.
constexpr bool HasFlag(AdWrapper::Result flags, AdWrapper::Result flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

}  // namespace Tavix::Advertisements
