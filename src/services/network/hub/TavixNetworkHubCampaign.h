#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "persistence/config/FilterableConfiguration.h"
#include "services/advertising/wrappers/AdConfig.h"
#include "services/network/creatives/TavixNetworkCreatives.h"

namespace TavixStudios::TavixNetwork {

/// How a campaign's position in its app list moves from one display to the next.
struct TavixNetworkHubCycle {
    enum class eType { NoCycle = 0, SessionCycle = 1, ResumeCycle = 2 };
    friend ENGINE_ENUM(eType, NoCycle, SessionCycle, ResumeCycle);

    /// Empty: NoCycle; a name is matched ignoring case; an unknown name is ResumeCycle, the default.
    static eType CycleType(const std::string* text);
};

class TavixNetworkHubCampaignConfiguration;

/// One campaign: the placements that it serves and the apps that it promotes, in order.
struct LocationEntry {
    static constexpr const char* CAMPAIGN_INDEX_SAVE_KEY = "{0}_TAVIX_NETWORK_CAMPAIGN_INDEX";

    std::optional<std::vector<std::string>> Apps;
    std::optional<std::vector<std::string>> Locations;
    std::string Type;
    int MaxNbIconToShow = 0;
    std::string m_CycleType = "ResumeCycle";
    bool m_SuppressExitGateOnSuccess = true;
    int m_AppIndex = 0;

    static LocationEntry FromHashtable(const Engine::Table& table,
                                       const TavixNetworkHubCampaignConfiguration& configuration);
    void LoadAppCyclePosition();
    void SaveAppCyclePosition();
    /// The next index without saving it.
    void SetNextIndex();
    /// The app code at the position; empty for a campaign without apps.
    std::string GetApp();
    int AppIndex() const { return m_AppIndex; }
    bool SuppressExitGate() const { return m_SuppressExitGateOnSuccess; }
    bool Serves(const std::string& location) const;
    std::size_t AppCount() const { return Apps ? Apps->size() : 0; }

private:
    std::string SaveKey() const;
};

/// The document "TavixNetworkHubCampaign": which apps each placement of the hub promotes.
class TavixNetworkHubCampaignConfiguration final : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view CONFIG_FILENAME = "TavixNetworkHubCampaign";
    /// The app that takes the fifth place of every campaign that lists it.
    static constexpr std::string_view PinnedAppCode = "MRB";

    std::string Key() const override { return std::string(CONFIG_FILENAME); }

    std::vector<LocationEntry>& Locations() { return m_Locations; }
    static std::shared_ptr<AppMetadata> GetAppMetadata(const std::string& appCode);
    /// The last campaign of that name.
    LocationEntry* GetLocationByType(const std::string& type);
    static std::vector<std::string> FilterApps(const std::vector<std::string>& apps,
                                               const TavixNetworkHubCampaignConfiguration& configuration);

    bool m_RePrioritizeInstalledApps = true;
    bool m_ShowInstalledApps = false;

private:
    void LoadFromJsonFile(const JsonUtilities::JSONFile& document) override;

    std::vector<LocationEntry> m_Locations;
};

enum class eLayout { VideoPopup = 0, ImagePopup = 1, LargeIcons = 2 };
ENGINE_ENUM(eLayout, VideoPopup, ImagePopup, LargeIcons);

/// Which popup shows each kind of placement, and which sections make up each popup.
class TavixNetworkHubLayoutConfiguration {
public:
    /// The names of the record's format; no document of the game is read into it.
    struct Keys {
        static constexpr const char* LAYOUTS = "Layouts";
        static constexpr const char* BUTTON_TRIGGER_LAYOUTS = "ButtonTriggerLayouts";
        static constexpr const char* LOCATION_TRIGGER_STATIC_LAYOUTS = "LocationTriggerStaticLayouts";
        static constexpr const char* LOCATION_TRIGGER_VIDEO_LAYOUTS = "LocationTriggerVideoLayouts";
        static constexpr const char* TARGETED_LOCATIONS = "TargetedLocations";
        static constexpr const char* NAME = "Name";
        static constexpr const char* SECTIONS = "Sections";
        static constexpr const char* LOCATION = "Location";
        static constexpr const char* SUPPORTED_LAYOUTS = "SupportedLayouts";
    };
    struct Layout {
        eLayout m_Name = eLayout::VideoPopup;
        std::vector<std::string> m_Sections;
        eLayout Name() const { return m_Name; }
        const std::vector<std::string>& Sections() const { return m_Sections; }
        /// A layout object: "Name" (a layout's name) and "Sections".
        static Layout FromHashtable(const Engine::Table& table);
    };
    struct TargetedLocation {
        std::string m_Location;
        std::vector<eLayout> m_SupportedLayouts;
        /// A targeted-location object: "Location" and "SupportedLayouts" (layout names).
        static TargetedLocation FromHashtable(const Engine::Table& table);
    };

    TavixNetworkHubLayoutConfiguration();

    eLayout GetRandomLayout(const Tavix::Advertisements::AdConfig::AdEntry& entry,
                            Tavix::Advertisements::AdConfig::AdType adType) const;
    std::vector<eLayout> FilterByLocationTargetedLayout(const Tavix::Advertisements::AdConfig::AdEntry& entry,
                                                        std::vector<eLayout> layouts) const;
    const Layout* GetLayoutFromType(eLayout layout) const;
    static bool IsValidLayout(eLayout layout, Tavix::Advertisements::AdConfig::AdType adType);

    static const std::vector<eLayout>& CandidatesFor(Tavix::Advertisements::AdConfig::AdType adType);

    std::map<eLayout, Layout> m_Layouts;
    std::vector<TargetedLocation> m_TargetedLocations;
};

}  // namespace TavixStudios::TavixNetwork
