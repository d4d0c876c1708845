#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/Value.h"
#include "engine/device/SystemInfo.h"

/// The maker network's install, launch and device reports, in the vocabulary that the maker's apps share.
class TavixNetworkTelemetry {
public:
    static constexpr std::string_view FIRST_LAUNCH_DATE_KEY = "TavixNetworkFirstLaunchDate";
    static constexpr std::string_view LOGGED_IDENTIFY_SOURCE_KEY = "LoggedIdentifySource";
    static constexpr std::string_view ATTRIBUTION_TOKEN_SENT_KEY = "AttributionTokenSent";
    static constexpr std::string_view STORE_EXPOSED_KEY = "TOTAL_NB_STORE_EXPOSED";
    static constexpr std::string_view DATE_FORMAT = "yyyy-MM-dd";

    static void LogInstall();
    static void Launch();
    static void SetStoreExposed();
    /// The event that the store raises as it opens, which SetStoreExposed counts. Given by the store at program start;
    /// unset, openings are not counted.
    static void SetStoreOpenedEvent(Engine::Event<>& (*storeOpened)());
    static void LogIdentifySource();
    static void PostAttributionTokenEvent(const std::string& token);
    static bool GetIsLandscape();
    static std::string InitialLaunchDate();
    static void SetConnectionStatus(Engine::Table& parameters);
    static bool IsInternalDevice();
    static void SetHardwareInfoProperties();
    /// "Device" for the phone's own speakers, "Bluetooth" and "Headphone" by the route's name.
    /// Audio routes that the network names otherwise.
    static const std::vector<std::pair<std::string, std::string>>& AUDIO_OUTPUTS();
    static std::string GetAudioOutputEntry(const std::string& route);
    /// "Unknown" where the total is not known, so that nothing is divided by it.
    static std::string RemainingStorage(std::int64_t freeBytes, std::int64_t totalBytes);
    static bool IsFirstInstall();
    /// A battery that charges and is full counts as full.
    static std::string BatteryState(Engine::SystemInfo::BatteryStatus status, float level);
    /// "50%", or "NoBattery" for a level that is not known (-1).
    static std::string BatteryLevel(float level);
};

/// The market tier of the store's country.
class PlayerDefinition {
public:
    static const std::vector<std::pair<std::string, std::string>>& PlayerMapping();
    static std::string CountryTierByLocale();
    static std::string TierOf(std::string_view country);
};

/// The rewarded-promotion funnel, with running totals in the maker network's record.
class RewardAdsTelemetry {
public:
    enum class eSkipResult { Unknown = 0, Skipped = 1, NotSkipped = 2, NotSkippable = 3 };

    static void CacheRewardedAd(const std::string& adResult, const std::string& adType);
    static void UpdateTotalRewardedAdsCached();
    static void UpdateTotalRewardedAdsViewed();
    static void UpdateTotalCurrencyFromRewardedAds(int currencyValue);
    /// rewardResult: true for a granted reward, false for a refused one, none for no result.
    static void CloseRewardedAd(std::optional<bool> rewardResult, double duration, bool isSkippable);
    static void UpdateRewardedAdsEligibility(bool eligible);
    static void ShowRewardedAdButton(const std::string& entryPoint, const std::string& entryPointDetails,
                                     int currencyValueRewarded);
    static void TapRewardedAdButton(const std::string& entryPoint, const std::string& entryPointDetails,
                                    int currencyValueRewarded);
    static void TapRewardedAdCTA(const std::string& entryPoint, const std::string& entryPointDetails,
                                 int currencyValueRewarded);
    static void LogRewardedAdButtonEvent(const std::string& eventName, const std::string& entryPoint,
                                         const std::string& entryPointDetails, int currencyValueRewarded);
};

/// Counts a return from a long stay in the background like a launch.
class ResumeLaunch {
public:
    /// The origin of the background time stamp.
    static inline const Engine::DateTime STARTING_DATE{1970, 1, 1};

    static void Init();
    static void OnApplicationPaused(bool paused);
};
