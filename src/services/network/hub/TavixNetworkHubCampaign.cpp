/*
 * Turns the hub's campaign document into LocationEntry objects and picks the layout for a
 * placement. A load reads the two flags for installed apps first, since parsing a campaign runs
 * its app list through FilterApps, which depends on them. Each entry then gets its name, and only
 * after that its saved position, because the save key is built from the name. GetApp reads the app
 * at the position and SaveAppCyclePosition moves it on by the campaign's cycle type. The layout
 * half keeps a fixed table of layouts and chooses among those that suit the ad type, unless a
 * targeted location replaces the choice.
 */
#include "services/network/hub/TavixNetworkHubCampaign.h"

#include <algorithm>
#include <random>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "persistence/save/SaveManager.h"
#include "services/network/core/TavixNetwork.h"
#include "services/network/distribution/AppDistribution.h"
#include "services/network/distribution/TavixNetworkDistribution.h"

namespace TavixStudios::TavixNetwork {

using Tavix::Advertisements::AdConfig;

TavixNetworkHubCycle::eType TavixNetworkHubCycle::CycleType(const std::string* text) {
    // Only a missing or empty text turns cycling off here; a misspelt name such as "Sesion" falls
    // through the loop to ResumeCycle.
    if (!text || text->empty()) return eType::NoCycle;
    for (const eType type : {eType::NoCycle, eType::SessionCycle, eType::ResumeCycle})
        if (Engine::Strings::EqualsIgnoreCase(*text, Engine::EnumName(type))) return type;
    return eType::ResumeCycle;
}

// ---- One campaign

LocationEntry LocationEntry::FromHashtable(const Engine::Table& table,
                                           const TavixNetworkHubCampaignConfiguration& configuration) {
    LocationEntry entry;
    // A value that is not a list gives an empty vector, so a wrongly typed "Apps" produces a
    // campaign with no apps instead of an error.
    const auto strings = [](const Engine::Value& value) {
        std::vector<std::string> texts;
        if (const auto* list = value.TryAs<Engine::List>())
            for (const Engine::Value& item : *list) texts.push_back(item.ToString());
        return texts;
    };
    if (table.Contains("Locations")) entry.Locations = strings(table.Get("Locations"));
    const Engine::Value& cycle = table.Get("CycleType");
    // An explicit null counts as the default, while an empty string is kept and later read as
    // NoCycle.
    if (table.Contains("CycleType")) entry.m_CycleType = cycle.IsNull() ? "ResumeCycle" : cycle.ToString();
    // Read before "Apps", because the cap is applied while that list is built. Zero, a negative
    // number or a non-number means no cap.
    entry.MaxNbIconToShow = table.Get("MaxNbIconToShow").IsNumber() ? table.Get("MaxNbIconToShow").ToInt() : 0;
    entry.m_SuppressExitGateOnSuccess = table.Get("SuppressExitGateOnSuccess").AsOr<bool>(true);
    if (table.Contains("Apps")) {
        const Engine::Value& apps = table.Get("Apps");
        // An explicit null stands for the single code "Default", which still has to pass the
        // filter. Without the key, Apps stays unset and AppCount is 0.
        auto filtered = TavixNetworkHubCampaignConfiguration::FilterApps(
            apps.IsNull() ? std::vector<std::string>{"Default"} : strings(apps), configuration);
        // The cap comes after filtering and ordering, so it cuts from the end, where reprioritized
        // installed apps stand: B, C, A with a cap of 2 leaves B, C.
        if (entry.MaxNbIconToShow > 0 && static_cast<int>(filtered.size()) > entry.MaxNbIconToShow)
            filtered.resize(entry.MaxNbIconToShow);
        entry.Apps = std::move(filtered);
    }
    return entry;
}

std::string LocationEntry::SaveKey() const {
    // Type must be set before this is called. A campaign named "Main" saves under
    // "Main_TAVIX_NETWORK_CAMPAIGN_INDEX".
    return Engine::Format(CAMPAIGN_INDEX_SAVE_KEY, Type);
}

// Needs Type and Apps in place, as it uses the save key and the app count.
void LocationEntry::LoadAppCyclePosition() {
    if (TavixNetworkHubCycle::CycleType(&m_CycleType) != TavixNetworkHubCycle::eType::ResumeCycle) {
        m_AppIndex = 0;
        return;
    }
    const int saved = SaveManager::Instance()->Load(SaveKey(), m_AppIndex);
    // The app list may have shrunk since the position was saved: a saved 4 with three apps left
    // restarts at 0.
    m_AppIndex = saved >= 0 && saved < static_cast<int>(AppCount()) ? saved : 0;
}

void LocationEntry::SetNextIndex() {
    // Wraps at the end, so index 2 of three apps goes to 0. The test for an empty list keeps the
    // modulo from dividing by zero.
    m_AppIndex = AppCount() == 0 ? 0 : (m_AppIndex + 1) % static_cast<int>(AppCount());
}

void LocationEntry::SaveAppCyclePosition() {
    switch (TavixNetworkHubCycle::CycleType(&m_CycleType)) {
        case TavixNetworkHubCycle::eType::NoCycle: m_AppIndex = 0; break;
        // The step is kept in memory only; the next load of the document builds a new entry that
        // starts at 0.
        case TavixNetworkHubCycle::eType::SessionCycle: SetNextIndex(); break;
        case TavixNetworkHubCycle::eType::ResumeCycle:
            SetNextIndex();
            SaveManager::Instance()->Save(SaveKey(), m_AppIndex);
            break;
    }
}

std::string LocationEntry::GetApp() {
    if (AppCount() == 0) return {};
    // Apps and m_AppIndex are public and can be changed separately, so the index is checked again
    // before it is used.
    if (m_AppIndex < 0 || m_AppIndex >= static_cast<int>(AppCount())) m_AppIndex = 0;
    return (*Apps)[m_AppIndex];
}

bool LocationEntry::Serves(const std::string& location) const {
    // A campaign without a "Locations" key serves no placement.
    return Locations && std::find(Locations->begin(), Locations->end(), location) != Locations->end();
}

// ---- The document

std::vector<std::string> TavixNetworkHubCampaignConfiguration::FilterApps(
    const std::vector<std::string>& apps, const TavixNetworkHubCampaignConfiguration& configuration) {
    // Keeps the given order among the available apps. Installed ones are dropped unless
    // m_ShowInstalledApps is set, and only then does m_RePrioritizeInstalledApps matter: A, B, C
    // with A installed becomes B, C, A.
    std::vector<std::string> kept;
    std::vector<std::string> installedAtEnd;
    for (const std::string& code : apps) {
        if (!TavixNetworkDistributionUtility::IsAppAvailable(code)) continue;
        if (AppFilter::IsAppInstalled(code)) {
            if (!configuration.m_ShowInstalledApps) continue;
            if (configuration.m_RePrioritizeInstalledApps) {
                installedAtEnd.push_back(code);
                continue;
            }
        }
        kept.push_back(code);
    }
    kept.insert(kept.end(), installedAtEnd.begin(), installedAtEnd.end());
    const auto pinned = std::find(kept.begin(), kept.end(), std::string(PinnedAppCode));
    if (pinned != kept.end()) {
        const std::size_t before = kept.size();
        // Copied before the erase, which invalidates the iterator.
        const std::string code = *pinned;
        kept.erase(pinned);
        // With five or more apps, at least four remain after the erase, so begin() + 4 is a valid
        // place: P, a, b, c, d, e becomes a, b, c, d, P, e. In a shorter list the pinned app goes
        // last.
        kept.insert(before >= 5 ? kept.begin() + 4 : kept.end(), code);
    }
    return kept;
}

void TavixNetworkHubCampaignConfiguration::LoadFromJsonFile(const JsonUtilities::JSONFile& document) {
    // An empty document leaves the flags and campaigns of the previous load in force.
    if (!document.HasValues() || document.Values().empty()) return;
    const Engine::Table& root = document.Values();
    m_RePrioritizeInstalledApps = root.Get("ReprioritizeInstalledApps").AsOr<bool>(true);
    m_ShowInstalledApps = root.Get("ShowInstalledApps").AsOr<bool>(false);
    std::vector<LocationEntry> campaigns;
    if (const auto* table = root.Get("Campaigns").TryAs<Engine::Table>()) {
        for (const auto& [name, value] : *table) {
            // A campaign's name has to pass the same availability test as an app code.
            if (!TavixNetworkDistributionUtility::IsAppAvailable(name)) continue;
            const auto* object = value.TryAs<Engine::Table>();
            if (!object) continue;
            LocationEntry entry = LocationEntry::FromHashtable(*object, *this);
            entry.Type = name;
            entry.LoadAppCyclePosition();
            campaigns.push_back(std::move(entry));
        }
    }
    // Replaces the whole list at once, so pointers from GetLocationByType must not be kept across
    // a load.
    m_Locations = std::move(campaigns);
}

std::shared_ptr<AppMetadata> TavixNetworkHubCampaignConfiguration::GetAppMetadata(const std::string& appCode) {
    return TavixNetworkCreativesConfiguration::GetAppMetadata(appCode);
}

LocationEntry* TavixNetworkHubCampaignConfiguration::GetLocationByType(const std::string& type) {
    LocationEntry* found = nullptr;
    for (LocationEntry& entry : m_Locations)
        if (entry.Type == type) found = &entry;
    return found;
}

// ---- Layouts

TavixNetworkHubLayoutConfiguration::TavixNetworkHubLayoutConfiguration() {
    // Cache in TavixNetworkHubMoreTavix appends a layout's section names to a resource folder, so
    // they have to match the names of the view resources.
    m_Layouts[eLayout::VideoPopup] = {eLayout::VideoPopup, {"VideoPopupTrigger"}};
    m_Layouts[eLayout::ImagePopup] = {eLayout::ImagePopup, {"ImagePopup"}};
    m_Layouts[eLayout::LargeIcons] = {eLayout::LargeIcons, {"LargeIcons"}};
}

TavixNetworkHubLayoutConfiguration::Layout TavixNetworkHubLayoutConfiguration::Layout::FromHashtable(
    const Engine::Table& table) {
    Layout layout;
    // An unknown or missing name becomes VideoPopup, unlike the supported layouts of a targeted
    // location, where unknown names are skipped.
    layout.m_Name = Engine::TryParseEnum<eLayout>(table.Get(Keys::NAME).ToString()).value_or(eLayout::VideoPopup);
    if (const auto* sections = table.Get(Keys::SECTIONS).TryAs<Engine::List>())
        for (const Engine::Value& section : *sections) layout.m_Sections.push_back(section.ToString());
    return layout;
}

TavixNetworkHubLayoutConfiguration::TargetedLocation
TavixNetworkHubLayoutConfiguration::TargetedLocation::FromHashtable(const Engine::Table& table) {
    TargetedLocation targeted;
    if (const auto* location = table.Get(Keys::LOCATION).TryAs<std::string>()) targeted.m_Location = *location;
    if (const auto* layouts = table.Get(Keys::SUPPORTED_LAYOUTS).TryAs<Engine::List>())
        for (const Engine::Value& name : *layouts)
            if (const auto layout = Engine::TryParseEnum<eLayout>(name.ToString()))
                targeted.m_SupportedLayouts.push_back(*layout);
    return targeted;
}

const std::vector<eLayout>& TavixNetworkHubLayoutConfiguration::CandidatesFor(AdConfig::AdType adType) {
    // The lists are static because the function returns a reference to them.
    static const std::vector<eLayout> hubButton{eLayout::LargeIcons};
    static const std::vector<eLayout> staticLayouts{eLayout::ImagePopup};
    static const std::vector<eLayout> videoLayouts{eLayout::VideoPopup};
    if (adType == AdConfig::AdType::Interstitial) return staticLayouts;
    if (adType == AdConfig::AdType::HubButton) return hubButton;
    return videoLayouts;
}

std::vector<eLayout> TavixNetworkHubLayoutConfiguration::FilterByLocationTargetedLayout(
    const AdConfig::AdEntry& entry, std::vector<eLayout> layouts) const {
    for (const TargetedLocation& targeted : m_TargetedLocations)
        if (targeted.m_Location == entry.Location) layouts = targeted.m_SupportedLayouts;
    return layouts;
}

eLayout TavixNetworkHubLayoutConfiguration::GetRandomLayout(const AdConfig::AdEntry& entry,
                                                            AdConfig::AdType adType) const {
    const std::vector<eLayout> candidates = FilterByLocationTargetedLayout(entry, CandidatesFor(adType));
    // An empty targeted list ends here; without this return, size() - 1 below would wrap around to
    // a huge upper bound.
    if (candidates.empty()) return eLayout::VideoPopup;
    std::mt19937 generator(static_cast<unsigned>(std::random_device{}()));
    return candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(generator)];
}

const TavixNetworkHubLayoutConfiguration::Layout* TavixNetworkHubLayoutConfiguration::GetLayoutFromType(
    eLayout layout) const {
    const auto found = m_Layouts.find(layout);
    return found == m_Layouts.end() ? nullptr : &found->second;
}

bool TavixNetworkHubLayoutConfiguration::IsValidLayout(eLayout layout, AdConfig::AdType adType) {
    // Looks at the ad type alone and ignores targeted locations: ImagePopup is valid for
    // Interstitial and for no other type.
    const auto& candidates = CandidatesFor(adType);
    return std::find(candidates.begin(), candidates.end(), layout) != candidates.end();
}

}  // namespace TavixStudios::TavixNetwork
