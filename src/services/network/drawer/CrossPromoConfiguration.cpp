/*
 * Turns the drawer's document into settings, a filtered and ordered list of apps, and the rules of
 * the places that show the tray. Loading first reads the plain settings, then rebuilds the
 * locations while keeping their session counts, then picks the apps, moves installed ones back and
 * rotates the list by cycle type. App entries store just a code and look up their creatives on
 * demand. The rotation index is the state shared between loads; SaveAppCycleSettings moves it on
 * and stores it, so it belongs after a load and not before.
 */
#include "services/network/drawer/CrossPromoConfiguration.h"

#include <algorithm>

#include "core/logging/Detavix.h"
#include "core/tables/HashtableExtensions.h"
#include "engine/base/Culture.h"
#include "engine/base/Format.h"
#include "engine/device/Screen.h"
#include "engine/scene/Time.h"
#include "persistence/save/SaveManager.h"
#include "services/network/core/TavixNetwork.h"
#include "services/network/distribution/AppDistribution.h"
#include "services/network/distribution/TavixNetworkDistribution.h"
#include "services/network/drawer/CrossPromoController.h"
#include "services/network/hub/TavixNetworkHubCampaign.h"

namespace Tavix::CrossPromo {

using TavixStudios::TavixNetwork::AppFilter;
using TavixStudios::TavixNetwork::TavixNetworkCreativesConfiguration;
using TavixStudios::TavixNetwork::TavixNetworkDistributionUtility;
using TavixStudios::TavixNetwork::TavixNetworkHubCycle;
using TavixStudios::TavixNetwork::URIExtensions;

namespace {

// The caller's fallback goes in on each read, not the member's present value, so a key that a
// later document drops goes back to its default.
template <class T>
T Read(const Engine::Table& table, std::string_view key, T fallback) {
    return TavixStudios::Extensions::HashtableExtensions::GetValueOrKeep<T>(table, key, fallback,
                                                                            CrossPromoController::TAG);
}

}  // namespace

// ---- One listed app

CrossPromoAppData::CrossPromoAppData(std::string appAcronym) : m_AppAcronym(std::move(appAcronym)) {}

// Looked up anew on each call and not kept here, so callers must expect null for a code the
// creatives don't know, even for an app that was listed when the document was read.
std::shared_ptr<TavixStudios::TavixNetwork::AppMetadata> CrossPromoAppData::AppMetadata() const {
    return TavixNetworkCreativesConfiguration::GetAppMetadata(m_AppAcronym);
}

std::string CrossPromoAppData::StoreKey() const {
    const auto metadata = AppMetadata();
    // Empty when the app has no metadata; OnDownloadComplete passes this on to the item as it is.
    return metadata ? metadata->StoreKey : std::string();
}

std::string CrossPromoAppData::AppFullTitle() const {
    const auto metadata = AppMetadata();
    return metadata ? metadata->EndCardText : std::string();
}

std::string CrossPromoAppData::TrayIconImagePath() const {
    const auto metadata = AppMetadata();
    if (!metadata) return {};
    // Makes the weighted choice on first use, so a caller that never ran CalculateWeightedCreative
    // still gets a path. Once a choice exists it is returned unchanged.
    if (metadata->IconURI().empty()) metadata->SetWeightSelectedURI(metadata->IconURIInfo);
    return metadata->IconURI();
}

bool CrossPromoAppData::CheckUserInterest() const {
    // An app without metadata counts as one that needs no check.
    const auto metadata = AppMetadata();
    return metadata && metadata->CheckUserInterest;
}

void CrossPromoAppData::CalculateWeightedCreative() {
    // Draws again even when an icon was already chosen. The choice lives in the shared metadata
    // and not in this object, so another entry for the same app sees it too.
    if (const auto metadata = AppMetadata())
        TavixStudios::TavixNetwork::AppMetadata::SetWeightSelectedURI(metadata->IconURIInfo);
}

// ---- Locations

CrossPromoLocation CrossPromoLocation::FromTable(const Engine::Table& table) {
    // The two session counters are not part of the table and start at zero here;
    // GetLocationEntries copies the old ones over afterwards.
    CrossPromoLocation location;
    location.m_Enabled = Read<bool>(table, "Enabled", true);
    location.m_SkipUntilSessionCount = Read<int>(table, "SkipUntilSessionCount", 0);
    location.m_FrequencyCountType = Read<FrequencyType>(table, "FrequencyCountType", FrequencyType::LAUNCHES);
    location.m_TrayClosedUntilCount = Read<int>(table, "TrayClosedUntilCount", 0);
    location.m_TrayHiddenUntilCount = Read<int>(table, "TrayHiddenUntilCount", 2);
    location.m_TrayOpenFrequency = Read<int>(table, "TrayOpenFrequency", 1);
    location.m_MaxCountOpen = Read<int>(table, "MaxCountTrayOpenPerSession", 0);
    location.m_MaxCountAvailable = Read<int>(table, "MaxCountTrayAvailablePerSession", 0);
    location.m_AllowTrayToClose = Read<bool>(table, "AllowTrayToClose", false);
    location.m_TrayOrientation = Read<eScreenPosition>(table, "TrayOrientation", eScreenPosition::BOTTOM);
    return location;
}

// ---- The document

void CrossPromoConfiguration::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) {
    // A document without values leaves all earlier settings, locations and apps in place.
    if (!document.HasValues()) return;
    const Engine::Table& root = document.Values();
    // From here on a missing key means the default given in the call. For AutoScrollingEnabled and
    // SuppressExitGateOnSuccess that default is true, while the members start as false, so reading
    // even a sparse document turns both on.
    m_Enabled = Read<bool>(root, "Enabled", true);
    m_ReprioritizeInstalledApps = Read<bool>(root, "ReprioritizeInstalledApps", true);
    m_ShowInstalledApps = Read<bool>(root, "ShowInstalledApps", false);
    m_SkipLandingPage = Read<bool>(root, "SkipLandingPage", false);
    m_ShowAgeGate = Read<bool>(root, "ShowAgeGate", false);
    m_ShowAgeGateImage = Read<bool>(root, "ShowAgeGateImage", true);
    m_AgeGateMessageDisplayDelay = Read<float>(root, "AgeGateMessageDisplayDelay", 1.0f);
    m_AutoOpenTime = Read<float>(root, "AutoOpenTime", 15.0f);
    m_StandardImageResolution = Read<int>(root, "StandardImageResolution", 128);
    m_CrossPromoSceneFadeInTime = Read<float>(root, "CrossPromoSceneFadeInTime", 1.0f);
    m_AppCampaignToken = Read<std::string>(root, "AppCampaignToken", "");
    m_ProviderToken = Read<std::string>(root, "ProviderToken", "");
    m_TrayTargetAspectRatio = Read<float>(root, "TrayTargetAspectRatio", 1.333333f);
    m_TrayScaler = Read<float>(root, "TrayScaler", 1.0f);
    m_AdTextLocalizationKey = Read<std::string>(root, "AdTextLocalizationKey", "AD_WORD");
    m_AdText = Read<std::string>(root, "AdText", "AD");
    m_Mask = Read<std::string>(root, "Mask", "");
    m_Highlight = Read<std::string>(root, "Highlight", "");
    m_AdTextPosition = Read<eAdTextPosition>(root, "AdTextPosition", eAdTextPosition::LEFT);
    m_HideTrayIfNoContent = Read<bool>(root, "HideTrayIfNoContent", false);
    m_TrayPopUpTime = Read<float>(root, "TrayPopUpTime", 0.3f);
    m_DisableAppButtonUntilLoaded = Read<bool>(root, "DisableAppButtonUntilLoaded", false);
    m_MaxNbIconInTray = Read<int>(root, "MaxNbIconToShow", 0);
    m_AutoScrollingEnabled = Read<bool>(root, "AutoScrollingEnabled", true);
    m_CycleType = Read<std::string>(root, "CycleType", "NoCycle");
    m_SuppressExitGateOnSuccess = Read<bool>(root, "SuppressExitGateOnSuccess", true);
    m_DestroyCrossPromoOnDisable = Read<bool>(root, "DestroyCrossPromoOnDisable", true);

    const Engine::Table* locations = root.Get("Locations").TryAs<Engine::Table>();
    // Stands in for a missing "Locations" table, because GetLocationEntries throws on null. The
    // result is then an empty map, and the old locations are dropped.
    const Engine::Table empty;
    m_Locations = GetLocationEntries(m_Locations, locations ? locations : &empty);

    // The list is rebuilt from nothing on each load, in document order. The tests below are
    // independent, and an app must pass them all.
    m_AppDetails.Clear();
    if (const auto* apps = root.Get("AppDetails").TryAs<Engine::List>()) {
        for (const Engine::Value& value : *apps) {
            const std::string code = value.ToString();
            if (!m_ShowInstalledApps && AppFilter::IsAppInstalled(code)) continue;
            if (!TavixNetworkDistributionUtility::IsAppAvailable(code)) continue;
            // Counts the apps accepted so far, not the position in the document; 0 means no limit.
            // With a limit of 3 and five codes of which the second is unavailable, the first,
            // third and fourth are kept. The cut comes before the reordering below, so the
            // document's order decides who gets a place.
            if (m_MaxNbIconInTray != 0 && m_AppDetails.Count() >= m_MaxNbIconInTray) continue;
            // Creatives must be known for the code, and a code listed twice keeps its first place.
            if (!TavixNetworkCreativesConfiguration::GetAppMetadata(code) || m_AppDetails.Contains(code)) continue;
            m_AppDetails.Add(code, std::make_shared<CrossPromoAppData>(code));
        }
    }
    if (m_AppDetails.Count() == 0) return;
    // Splits the list in two and joins it again, keeping the order inside both halves: A
    // (installed), B, C (installed), D becomes B, D, A, C. It changes something only with
    // ShowInstalledApps on, since installed apps were otherwise dropped above.
    if (m_ReprioritizeInstalledApps) {
        Engine::OrderedMap<std::string, std::shared_ptr<CrossPromoAppData>> ordered, installed;
        for (const auto& [code, app] : m_AppDetails)
            (AppFilter::IsAppInstalled(code) ? installed : ordered).Add(code, app);
        for (const auto& [code, app] : installed) ordered.Add(code, app);
        m_AppDetails = std::move(ordered);
    }
    // Comes last because it rotates the final order: B, D, A, C with index 1 becomes D, A, C, B.
    FilterAppsByCycleType();
}

Engine::OrderedMap<std::string, CrossPromoLocation> CrossPromoConfiguration::GetLocationEntries(
    const Engine::OrderedMap<std::string, CrossPromoLocation>& previous, const Engine::Table* table) {
    // Null is refused, while an empty table is valid and gives an empty map.
    if (!table) throw Engine::ArgumentNull("hashtable");
    Engine::OrderedMap<std::string, CrossPromoLocation> locations;
    for (const auto& [name, value] : *table) {
        const auto* object = value.TryAs<Engine::Table>();
        // An entry that is not a table is skipped without stopping the others.
        if (!object) continue;
        CrossPromoLocation location = CrossPromoLocation::FromTable(*object);
        // Session limits must survive a reload, so the counts move over by name. Without this, a
        // location that had used up its openings could open again after the next load. A renamed
        // location starts again from zero.
        if (const CrossPromoLocation* old = previous.Find(name)) {
            location.m_CurrentCountTrayStartedOpen = old->m_CurrentCountTrayStartedOpen;
            location.m_CurrentCountTrayWasAvailable = old->m_CurrentCountTrayWasAvailable;
        }
        locations.Set(name, location);
    }
    return locations;
}

void CrossPromoConfiguration::FilterAppsByCycleType() {
    m_ReorderedAppList.clear();
    const int count = m_AppDetails.Count();
    // Keeps the modulo operations below from dividing by zero.
    if (count == 0) return;
    switch (TavixNetworkHubCycle::CycleType(&m_CycleType)) {
        case TavixNetworkHubCycle::eType::NoCycle: m_AppIndex = 0; break;
        // Moves on one app per call and wraps round: with 3 apps, index 2 becomes 0.
        case TavixNetworkHubCycle::eType::SessionCycle: m_AppIndex = (m_AppIndex + 1) % count; break;
        case TavixNetworkHubCycle::eType::ResumeCycle:
            // Starts from the saved position, with the present index as the fallback;
            // SaveAppCycleSettings has already moved that position to the next app.
            m_AppIndex = SaveManager::Instance()->Load(APP_POSITION_SAVE_KEY, m_AppIndex);
            break;
    }
    // A saved index may come from a longer list. Index 6 with 4 apps now starts again at 0.
    if (m_AppIndex < 0 || m_AppIndex >= count) m_AppIndex = 0;
    std::vector<std::string> codes;
    for (const auto& [code, app] : m_AppDetails) codes.push_back(code);
    // Rotates without losing an app: A, B, C, D with index 2 gives C, D, A, B.
    for (int i = 0; i < count; ++i) m_ReorderedAppList.push_back(codes[(m_AppIndex + i) % count]);
    const auto pinned = std::find(m_ReorderedAppList.begin(), m_ReorderedAppList.end(), std::string(PinnedAppCode));
    if (pinned != m_ReorderedAppList.end()) {
        m_ReorderedAppList.erase(pinned);
        // Worked out after the erase, which shortens the list by one and makes earlier iterators
        // at or behind that point invalid. With 7 apps, 6 remain and position 4 makes the pinned
        // app fifth; with 4 apps, 3 remain and it goes to the end.
        const auto place = m_ReorderedAppList.size() >= 4 ? m_ReorderedAppList.begin() + 4 : m_ReorderedAppList.end();
        m_ReorderedAppList.insert(count >= 5 ? place : m_ReorderedAppList.end(), std::string(PinnedAppCode));
    }
    Engine::OrderedMap<std::string, std::shared_ptr<CrossPromoAppData>> ordered;
    // Find can be dereferenced here because the codes all came from m_AppDetails and the pinned
    // one is put back only if it was found there.
    for (const std::string& code : m_ReorderedAppList) ordered.Add(code, *m_AppDetails.Find(code));
    m_AppDetails = std::move(ordered);
}

void CrossPromoConfiguration::SaveAppCycleSettings() {
    // Only ResumeCycle steps forward here; SessionCycle has already done so in
    // FilterAppsByCycleType. With 3 apps, index 2 is saved as 0. An empty list has no count to
    // wrap by, so the index just grows, and the range check of the next filtering catches it.
    if (TavixNetworkHubCycle::CycleType(&m_CycleType) == TavixNetworkHubCycle::eType::ResumeCycle) {
        const int count = m_AppDetails.Count();
        m_AppIndex = count == 0 ? m_AppIndex + 1 : (m_AppIndex + 1) % count;
    }
    SaveManager::Instance()->AddCloudKey(APP_POSITION_SAVE_KEY, false);
    SaveManager::Instance()->Save(APP_POSITION_SAVE_KEY, m_AppIndex);
}

std::vector<std::string> CrossPromoConfiguration::GetRemoteTextureUris() const {
    // Takes the icon addresses of the listed apps, then the mask and highlight if they are named.
    // An empty result makes the controller's DownloadTextures start nothing.
    std::vector<std::string> uris;
    for (const auto& [code, app] : m_AppDetails) {
        const auto metadata = app->AppMetadata();
        if (!metadata) continue;
        URIExtensions::BuildAssetURI(metadata->IconURIInfo, uris);
    }
    if (!m_Mask.empty()) uris.push_back(URIExtensions::BuildAssetURI(m_Mask));
    if (!m_Highlight.empty()) uris.push_back(URIExtensions::BuildAssetURI(m_Highlight));
    return uris;
}

std::shared_ptr<CrossPromoAppData> CrossPromoConfiguration::operator[](const std::string& appCode) const {
    // UpdateScrollData relies on the null to find items whose app has left the list.
    const auto* found = m_AppDetails.Find(appCode);
    return found ? *found : nullptr;
}

}  // namespace Tavix::CrossPromo
