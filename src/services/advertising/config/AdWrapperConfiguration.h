/*
 * Holds the settings that one advertisement service runs by: its switch, SDK identifiers, waiting
 * times, placements and the location lists that loosen the display rules. A document reaches the
 * fields through LoadFromJsonFile, and the rest of the program sees them through the const
 * getters. Until a document arrives the getters answer with the member initialisers, so a service
 * starts switched off. The list getters hand out references or pointers into this object, so a
 * caller must not keep them beyond its lifetime or count on their contents staying the same across
 * a reload.
 */
#pragma once

#include <string>
#include <vector>

#include "persistence/config/SwrveDynamicConfiguration.h"
#include "services/advertising/wrappers/AdConfig.h"

namespace Tavix::Advertisements {

/// The configuration of one advertisement service; each service names its own document. Like the framework's, it is
/// read only from the data server's replies.
class AdWrapperConfiguration : public TavixStudios::Configurations::SwrveDynamicConfiguration {
public:
    // These texts are the field names of the document itself, so changing one means changing the
    // documents on the data server as well.
    struct Keys {
        static constexpr const char* ENABLED = "Enabled";
        static constexpr const char* SDK_PRIMARY_ID = "SDKPrimaryID";
        static constexpr const char* SDK_SECONDARY_ID = "SDKSecondaryID";
        static constexpr const char* TEST_MODE_ENABLED = "TestModeEnabled";
        static constexpr const char* PRELOAD_REQUIRED = "PreloadRequired";
        static constexpr const char* PRELOAD_ON_INITIALIZE = "PreloadOnInitialize";
        static constexpr const char* USE_ADVERTISEMENT_BUTTON = "UseAdvertisementButton";
        static constexpr const char* INTERSTITIALS_FIRST_RUN = "InterstitialsFirstRun";
        static constexpr const char* INTERSTITIALS_TIME_INTERVAL = "InterstitialsTimeInterval";
        static constexpr const char* AD_HANDLER_WAIT_TIME = "AdHandlerWaitTime";
        static constexpr const char* AD_HANDLER_CLEANUP_TIMER = "AdHandlerCleanupTimer";
        static constexpr const char* MINUTES_BEFORE_FIRST_AD = "MinutesBeforeFirstAd";
        static constexpr const char* SECONDS_BEFORE_FIRST_AD_FOR_SESSION = "SecondsBeforeFirstAdForSession";
        static constexpr const char* LOCATIONS = "Locations";
        static constexpr const char* ALWAYS_SHOW_LOCATIONS = "AlwaysShowLocations";
        static constexpr const char* IGNORE_TIME_LOCATIONS = "IgnoreTimeLocations";
        static constexpr const char* IGNORE_FREQUENCIES = "IgnoreFrequencies";
        static constexpr const char* PARAMETERS = "Parameters";
        static constexpr const char* SHOW_EXIT_GATE = "ShowExitGate";
        static constexpr const char* SHOW_STATIC_INTERSTITIALS_ONLY = "ShowStaticInterstitialsOnly";
    };
    /// The earlier spelling, still accepted.
    static constexpr const char* INTERSITIALS_FIRST_RUN = "IntersitialsFirstRun";
    // The two handler times and the interval are plain ints in seconds or unscaled. The handler
    // times also initialise their members, so they hold before a document has been read.
    struct Defaults {
        static constexpr int AD_HANDLER_WAIT_TIME = 10;      // seconds
        static constexpr int AD_HANDLER_CLEANUP_TIMER = 30;  // seconds
        static constexpr int INTERSTITIALS_TIME_INTERVAL = 0;
    };

    bool IsCacheEnabled() const override { return false; }

    // While this is false, AdvertisementHelper passes over the service when it refreshes caches
    // and when it asks whether a refresh is running.
    bool Enabled() const { return m_Enabled; }
    const std::string& SDKPrimaryID() const { return m_SDKPrimaryID; }
    const std::string& SDKSecondaryID() const { return m_SDKSecondaryID; }
    bool TestModeEnabled() const { return m_TestModeEnabled; }
    bool PreloadRequired() const { return m_PreloadRequired; }
    bool PreloadOnInitialize() const { return m_PreloadOnInitialize; }
    bool UseAdvertisementButton() const { return m_UseAdvertisementButton; }
    bool InterstitialsFirstRun() const { return m_InterstitialsFirstRun; }
    int AdHandlerWaitTime() const { return m_AdHandlerWaitTime; }
    int AdHandlerCleanupTimer() const { return m_AdHandlerCleanupTimer; }
    int MinutesBeforeFirstAd() const { return m_MinutesBeforeFirstAd; }
    int SecondsBeforeFirstAdForSession() const { return m_SecondsBeforeFirstAdForSession; }
    // The order matters where a location occurs twice: the reward lookups in AdvertisementHelper
    // take the first entry whose location matches.
    const std::vector<AdConfig::AdEntry>& Locations() const { return m_Locations; }
    const std::vector<std::string>& AlwaysShowLocations() const { return m_AlwaysShowLocations; }
    /// Null only where a document gave null: then no location is held by the time rules at all.
    const std::vector<std::string>* IgnoreTimeLocations() const {
        // An empty list and null mean different things here. An empty list names no exempt
        // location, while null lifts the time rules altogether, so callers must test the pointer
        // before reading the list.
        return m_HasIgnoreTimeLocations ? &m_IgnoreTimeLocations : nullptr;
    }
    const std::vector<std::string>& IgnoreFrequencies() const { return m_IgnoreFrequencies; }
    const std::vector<std::string>& Parameters() const { return m_Parameters; }
    bool ShowExitGate() const { return m_ShowExitGate; }

    /// Appends a copy, unless a placement of that location exists.
    void AddLocation(const AdConfig::AdEntry& entry);

protected:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;

private:
    void ReadLocations(const TavixStudios::JsonUtilities::JSONFile& document,
                       const std::vector<std::string>& staticOnlyCountries);

    bool m_Enabled = false;
    std::string m_SDKPrimaryID;
    std::string m_SDKSecondaryID;
    bool m_TestModeEnabled = false;
    bool m_PreloadRequired = true;
    bool m_PreloadOnInitialize = false;
    bool m_UseAdvertisementButton = false;
    bool m_InterstitialsFirstRun = false;
    int m_AdHandlerWaitTime = Defaults::AD_HANDLER_WAIT_TIME;
    int m_AdHandlerCleanupTimer = Defaults::AD_HANDLER_CLEANUP_TIMER;
    int m_MinutesBeforeFirstAd = 0;
    int m_SecondsBeforeFirstAdForSession = 0;
    // Starts with one empty placement instead of none, so a loop over Locations() runs once even
    // before a document is read.
    std::vector<AdConfig::AdEntry> m_Locations{AdConfig::AdEntry::Empty()};
    std::vector<std::string> m_AlwaysShowLocations;
    std::vector<std::string> m_IgnoreTimeLocations;
    // Starts true beside an empty list, so that having no document yet is not mistaken for a
    // document that gave null.
    bool m_HasIgnoreTimeLocations = true;
    std::vector<std::string> m_IgnoreFrequencies;
    std::vector<std::string> m_Parameters;
    bool m_ShowExitGate = true;
};

}  // namespace Tavix::Advertisements
