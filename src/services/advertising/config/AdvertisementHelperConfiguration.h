/*
 * Keeps the framework-wide policy that AdvertisementHelper consults before and during an
 * advertisement: whether any may show, which services to try and in what order, how far apart they
 * come and which warnings or gates go first. The values are replaced when the data server's reply
 * is loaded, and the getters only hand them out, save for AdPriorityType, which parses a stored
 * text on each call. The initialisers are therefore the policy in force before the first reply.
 * The two free functions at the end are shared helpers for reading documents and the launch count.
 */
#pragma once

#include <string>
#include <vector>

#include "persistence/config/SwrveDynamicConfiguration.h"
#include "services/advertising/config/AdvertisementAdConfig.h"
#include "services/settings/agegate/AgeGate.h"

namespace Tavix::Advertisements {

/// The document "AdvertisementHelper": the framework's switch, spacing, warning and gate policy and its services.
/// It is read only from the data server's replies, so until the first one advertisements are off.
class AdvertisementHelperConfiguration final : public TavixStudios::Configurations::SwrveDynamicConfiguration {
public:
    // Only CYCLE changes the order in which services are tried, by rotating the list. NONE and
    // WATERFALL both keep it as the document gives it.
    enum class PriorityType { NONE = 0, CYCLE = 1, WATERFALL = 2 };
    friend ENGINE_ENUM(PriorityType, NONE, CYCLE, WATERFALL);
    using ChallengeType = ::AgeGate::eChallengeType;
    using WarningViewAction = AdvertisementAdConfig::eWarningViewAction;
    using ConditionalRule = AdvertisementAdConfig::ConditionalRule;

    struct Keys {
        static constexpr const char* ENABLED = "Enabled";
        static constexpr const char* CAN_TOGGLE_ADVERTISEMENT = "CanToggleAdvertisement";
        static constexpr const char* SECONDS_BETWEEN_INTERSTITIALS = "SecondsBetweenInterstitials";
        static constexpr const char* COOLDOWN_INTERVALS = "CooldownIntervals";
        static constexpr const char* BASE_TIMED_AD_COOLDOWN = "BaseTimedAdCooldown";
        static constexpr const char* ADVERTISEMENT_WARNING_ENABLED = "AdvertisementWarningEnabled";
        static constexpr const char* CHALLENGE_TYPE = "ChallengeType";
        static constexpr const char* EXIT_ON_ADVERTISEMENT_AGE_GATE_FAIL = "ExitOnAdvertisementAgeGateFail";
        static constexpr const char* REMOVE_ADVERTISEMENT_ON_AGE_GATE_FAIL = "RemoveAdvertisementOnAgeGateFail";
        static constexpr const char* ADVERTISEMENT_WARNING_SHOW_ONCE = "AdvertisementWarningShowOnce";
        static constexpr const char* ADVERTISEMENT_WARNING_FREQUENCY = "AdvertisementWarningFrequency";
        static constexpr const char* LIST_OF_AD_SERVICES = "ListOfAdServices";
        static constexpr const char* LIST_OF_DISABLED_LOCATIONS = "ListOfDisabledLocations";
        static constexpr const char* LIST_OF_ENABLED_TELEMETRY_LOCATIONS = "ListOfEnabledTelemetryLocations";
        static constexpr const char* FILTER_ACTIONS = "FilterActions";
        static constexpr const char* REMOVE_STORE_ADVERTISEMENT_TEXT = "RemoveStoreAdvertisementText";
        static constexpr const char* CHECK_CACHE_STATUS_EVERY_SESSION = "CheckCacheStatusEverySession";
        static constexpr const char* PRIORITY_TYPE = "PriorityType";
        static constexpr const char* HOURLY_INTERVAL_TO_CHECK_CACHE_STATUS = "HourlyIntervalToCheckCacheStatus";
        static constexpr const char* ADULTHOOD_AGE = "AdulthoodAge";
        static constexpr const char* REMOVE_ADS_BANNER_OVERRIDE_KEY = "RemoveAdsBannerOverrideKey";
        static constexpr const char* INTRO_ADVERTISEMENT_TIME_OUT_TIME = "IntroAdvertisementTimeOutTime";
        static constexpr const char* CONDITIONAL_LOCATIONS = "ConditionalLocations";
        static constexpr const char* WARNING_VIEW_ACTION = "WarningViewAction";
    };
    struct Defaults {
        static constexpr int BASE_TIMED_AD_COOLDOWN = 60;  // seconds
        static constexpr int ADVERTISEMENT_WARNING_FREQUENCY = 1;
        static constexpr const char* PRIORITY_TYPE = "WATERFALL";
        static constexpr int ADULTHOOD_AGE = 14;
        static constexpr int INTRO_ADVERTISEMENT_TIME_OUT_TIME = 5;  // seconds
        static std::vector<std::string> ListOfDisabledLocations();
        static std::vector<std::string> ListOfAdServices() { return {"DefaultService"}; }
        // One step, reached at the first launch, of 60 seconds. A launch count of 0 does not reach
        // it and leaves the spacing as it was, which is 0 at the start.
        static Engine::Table CooldownIntervals() { return Engine::Table{{"1", 60}}; }
    };

    std::string Key() const override { return "AdvertisementHelper"; }
    // With no cached copy to begin from, each launch starts with the initialisers below.
    bool IsCacheEnabled() const override { return false; }

    bool Enabled() const { return m_Enabled; }
    bool CanToggleAdvertisement() const { return m_CanToggleAdvertisement; }
    // Worked out from the launch count when a document is read, not on each call.
    int SecondsBetweenInterstitials() const { return m_SecondsBetweenInterstitials; }
    bool AdvertisementWarningEnabled() const { return m_AdvertisementWarningEnabled; }
    ChallengeType GetChallengeType() const { return m_ChallengeType; }
    bool ExitOnAdvertisementAgeGateFail() const { return m_ExitOnAdvertisementAgeGateFail; }
    bool RemoveAdvertisementOnAgeGateFail() const { return m_RemoveAdvertisementOnAgeGateFail; }
    bool AdvertisementWarningShowOnce() const { return m_AdvertisementWarningShowOnce; }
    // A value of n lets the warning through on each n-th attempt, so 1 means every attempt. Zero
    // or less turns the warning off.
    int AdvertisementWarningFrequency() const { return m_AdvertisementWarningFrequency; }
    // The base cooldown plus the spacing for the player's launch count, in seconds, once a
    // document has been read.
    int TimedAdInterval() const { return m_TimedAdInterval; }
    // The order is the order of trying. A name has an effect only if a service is registered under
    // exactly the same text.
    const std::vector<std::string>& AdServices() const { return m_AdServices; }
    // Compared with the requested location exactly, case included, both when showing and when
    // asking whether an advertisement can show.
    const std::vector<std::string>& ListOfDisabledLocations() const { return m_ListOfDisabledLocations; }
    const std::vector<std::string>& ListOfEnabledTelemetryLocations() const {
        return m_ListOfEnabledTelemetryLocations;
    }
    // Two levels deep: the name of an action leads to a table, in which the list of countries is
    // found.
    const Engine::Table& FilterActions() const { return m_FilterActions; }
    bool RemoveStoreAdvertisementText() const { return m_RemoveStoreAdvertisementText; }
    bool CheckCacheStatusEverySession() const { return m_CheckCacheStatusEverySession; }
    PriorityType AdPriorityType() const;
    // The text as read, in upper case. It can hold a name that is no PriorityType, where
    // AdPriorityType() answers WATERFALL instead.
    const std::string& PriorityTypeName() const { return m_PriorityType; }
    double HourlyIntervalToCheckCacheStatus() const { return m_HourlyIntervalToCheckCacheStatus; }
    // In years, and compared with the difference of calendar years, so month and day of birth play
    // no part.
    int AdulthoodAge() const { return m_AdulthoodAge; }
    const std::string& RemoveAdsBannerOverrideKey() const { return m_RemoveAdsBannerOverrideKey; }
    int IntroAdvertisementTimeOutTime() const { return m_IntroAdvertisementTimeOutTime; }
    // Empty until a document brings at least one rule.
    const std::vector<ConditionalRule>& ConditionalLocations() const { return m_ConditionalLocations; }
    WarningViewAction GetWarningViewAction() const { return m_WarningViewAction; }

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;
    void ReadCooldownIntervals(const TavixStudios::JsonUtilities::JSONFile& document);
    void ReadAdServices(const TavixStudios::JsonUtilities::JSONFile& document);

    bool m_Enabled = false;
    bool m_CanToggleAdvertisement = false;
    // Not reset when a document is loaded: it changes only if the launch count reaches one of the
    // thresholds.
    int m_SecondsBetweenInterstitials = 0;
    bool m_AdvertisementWarningEnabled = false;
    ChallengeType m_ChallengeType = ChallengeType::DEFAULT;
    bool m_ExitOnAdvertisementAgeGateFail = false;
    bool m_RemoveAdvertisementOnAgeGateFail = false;
    bool m_AdvertisementWarningShowOnce = false;
    int m_AdvertisementWarningFrequency = Defaults::ADVERTISEMENT_WARNING_FREQUENCY;
    // Holds the base alone at first; the spacing is added when a document is loaded.
    int m_TimedAdInterval = Defaults::BASE_TIMED_AD_COOLDOWN;
    // Filled from the start, so these locations are disabled before the first document too.
    std::vector<std::string> m_ListOfDisabledLocations = Defaults::ListOfDisabledLocations();
    std::vector<std::string> m_ListOfEnabledTelemetryLocations;
    Engine::Table m_FilterActions;
    bool m_RemoveStoreAdvertisementText = true;
    bool m_CheckCacheStatusEverySession = false;
    // Kept as text and parsed on demand, so that PriorityTypeName() can return exactly what was
    // configured.
    std::string m_PriorityType = Defaults::PRIORITY_TYPE;
    double m_HourlyIntervalToCheckCacheStatus = 0.0;
    int m_AdulthoodAge = Defaults::ADULTHOOD_AGE;
    std::string m_RemoveAdsBannerOverrideKey;
    int m_IntroAdvertisementTimeOutTime = Defaults::INTRO_ADVERTISEMENT_TIME_OUT_TIME;
    std::vector<ConditionalRule> m_ConditionalLocations;
    WarningViewAction m_WarningViewAction = WarningViewAction::NONE;
    std::vector<std::string> m_AdServices;  // upper case; the default list applies only once a document is read
};

/// A string list of a document: the elements that are texts, in order.
std::vector<std::string> ReadStringList(const Engine::Value& value);
/// The player's lifetime launch count, from the maker network's profile; 0 while there is none.
int LifetimeLaunchCount();

}  // namespace Tavix::Advertisements
