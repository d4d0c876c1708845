/*
 * Holds the drawer's settings, the apps it lists and the rules of the places that show it. An app
 * entry is a thin handle that reads its creatives through its code, while a location joins rules
 * from the document with counters that change during the session. The configuration owns both maps
 * and replaces them when a document is read, carrying the counters over by location name. The
 * controller asks a location whether the tray may appear or start open, and raises the counters
 * itself.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "persistence/config/DynamicConfiguration.h"
#include "services/network/creatives/TavixNetworkCreatives.h"

namespace Tavix::CrossPromo {

/// The screen edge of the tray.
enum class eScreenPosition { BOTTOM = 0, TOP = 1 };
ENGINE_ENUM(eScreenPosition, BOTTOM, TOP);

/// One app of the drawer and its creatives.
class CrossPromoAppData {
public:
    // Takes the app's code and nothing else; the other getters depend on that code being known to
    // the creatives.
    explicit CrossPromoAppData(std::string appAcronym);

    const std::string& AppAcronym() const { return m_AppAcronym; }
    std::shared_ptr<TavixStudios::TavixNetwork::AppMetadata> AppMetadata() const;
    std::string StoreKey() const;
    std::string AppFullTitle() const;
    /// The icon chosen by weight last.
    std::string TrayIconImagePath() const;
    bool CheckUserInterest() const;
    // Call this before TrayIconImagePath to draw a new icon; otherwise the earlier choice stays.
    void CalculateWeightedCreative();

private:
    std::string m_AppAcronym;
};

/// The rules of one place that shows the drawer.
class CrossPromoLocation {
public:
    // Chooses which saved count the controller compares with the thresholds below: GAME_LOOPS
    // takes the game loop count, LAUNCHES the launch count.
    enum class FrequencyType { LAUNCHES = 0, GAME_LOOPS = 1 };
    friend ENGINE_ENUM(FrequencyType, LAUNCHES, GAME_LOOPS);

    static CrossPromoLocation FromTable(const Engine::Table& table);

    // A limit of 0 means no limit. The test comes before the count is raised, so a limit of 2 lets
    // counts 0 and 1 through and stops at 2.
    bool TrayIsAvailable() const {
        return m_MaxCountAvailable == 0 || m_CurrentCountTrayWasAvailable < m_MaxCountAvailable;
    }
    // Same rule as for availability, but counted only when the tray starts open by itself, not
    // when the player or the auto-open timer opens it.
    bool TrayCanStartOpen() const { return m_MaxCountOpen == 0 || m_CurrentCountTrayStartedOpen < m_MaxCountOpen; }

    bool m_Enabled = true;
    int m_SkipUntilSessionCount = 0;
    FrequencyType m_FrequencyCountType = FrequencyType::LAUNCHES;
    // Below this count the tray starts closed with its button showing. It is also the point from
    // which m_TrayOpenFrequency is measured.
    int m_TrayClosedUntilCount = 0;
    // Below this count the tray and its button stay hidden. It is tested before
    // m_TrayClosedUntilCount, so the larger hidden value wins.
    int m_TrayHiddenUntilCount = 2;
    // Starts open on every n-th count after m_TrayClosedUntilCount; 0 means it never starts open.
    int m_TrayOpenFrequency = 1;
    int m_MaxCountOpen = 0;
    int m_MaxCountAvailable = 0;
    // Lets the tray button close an open tray. The hide button closes it whatever this says.
    bool m_AllowTrayToClose = false;
    eScreenPosition m_TrayOrientation = eScreenPosition::BOTTOM;
    // These two counters are never read from the document. They live in memory, and a reload
    // copies them by name.
    int m_CurrentCountTrayStartedOpen = 0;
    int m_CurrentCountTrayWasAvailable = 0;
};

/// The document "TavixNetworkDrawer": the drawer's apps, its places and how its tray behaves.
class CrossPromoConfiguration final : public TavixStudios::Configurations::DynamicConfiguration {
public:
    static constexpr std::string_view CONFIG_FILENAME = "TavixNetworkDrawer";
    // Key under which the rotation index is saved between runs.
    static constexpr const char* APP_POSITION_SAVE_KEY = "TavixNetworkDrawerAppPosition";
    /// The app that the rotation always puts fifth, or last in a shorter list.
    static constexpr std::string_view PinnedAppCode = "MRB";
    enum class eAdTextPosition { LEFT = 0, RIGHT = 1 };
    friend ENGINE_ENUM(eAdTextPosition, LEFT, RIGHT);

    std::string Key() const override { return std::string(CONFIG_FILENAME); }

    /// Throws ArgumentNullException "hashtable" for null.
    static Engine::OrderedMap<std::string, CrossPromoLocation> GetLocationEntries(
        const Engine::OrderedMap<std::string, CrossPromoLocation>& previous, const Engine::Table* table);
    // Rotates m_AppDetails in place, so a second call rotates a list that is already rotated. It
    // is meant to follow a fresh fill of the list.
    void FilterAppsByCycleType();
    void SaveAppCycleSettings();
    std::vector<std::string> GetRemoteTextureUris() const;
    std::vector<std::string> TextureUris() const { return GetRemoteTextureUris(); }
    /// Null for an app that is not listed.
    std::shared_ptr<CrossPromoAppData> operator[](const std::string& appCode) const;

    bool Enabled() const { return m_Enabled; }
    bool ShowAgeGate() const { return m_ShowAgeGate; }
    bool ShowAgeGateImage() const { return m_ShowAgeGateImage; }
    float AgeGateMessageDisplayDelay() const { return m_AgeGateMessageDisplayDelay; }
    float AutoOpenTime() const { return m_AutoOpenTime; }
    int StandardImageResolution() const { return m_StandardImageResolution; }
    float CrossPromoSceneFadeInTime() const { return m_CrossPromoSceneFadeInTime; }
    bool SkipLandingPage() const { return m_SkipLandingPage; }
    float TrayTargetAspectRatio() const { return m_TrayTargetAspectRatio; }
    float TrayScaler() const { return m_TrayScaler; }
    const std::string& AdTextLocalizationKey() const { return m_AdTextLocalizationKey; }
    const std::string& AdText() const { return m_AdText; }
    const std::string& MaskImagePath() const { return m_Mask; }
    const std::string& HighlightImagePath() const { return m_Highlight; }
    eAdTextPosition AdTextPosition() const { return m_AdTextPosition; }
    bool HideTrayIfNoContent() const { return m_HideTrayIfNoContent; }
    float TrayPopUpTime() const { return m_TrayPopUpTime; }
    bool DisableAppButtonUntilLoaded() const { return m_DisableAppButtonUntilLoaded; }
    bool AutoScrollingEnabled() const { return m_AutoScrollingEnabled; }
    bool SuppressExitGate() const { return m_SuppressExitGateOnSuccess; }
    bool DestroyCrossPromoOnDisable() const { return m_DestroyCrossPromoOnDisable; }
    const std::string& CycleType() const { return m_CycleType; }
    // The map's order is the display order: filtered, with installed apps moved back if asked,
    // then rotated.
    const Engine::OrderedMap<std::string, std::shared_ptr<CrossPromoAppData>>& AppDetails() const {
        return m_AppDetails;
    }
    // Not const, because the controller raises the session counters in place. Don't keep pointers
    // into it across a load, which replaces the whole map.
    Engine::OrderedMap<std::string, CrossPromoLocation>& Locations() { return m_Locations; }
    int AppIndex() const { return m_AppIndex; }

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;

    bool m_Enabled = true;
    bool m_ReprioritizeInstalledApps = true;
    bool m_ShowInstalledApps = false;
    bool m_SkipLandingPage = false;
    bool m_ShowAgeGate = false;
    bool m_ShowAgeGateImage = true;
    float m_AgeGateMessageDisplayDelay = 1.0f;
    float m_AutoOpenTime = 15.0f;
    int m_StandardImageResolution = 128;
    float m_CrossPromoSceneFadeInTime = 1.0f;
    std::string m_AppCampaignToken;
    std::string m_ProviderToken;
    float m_TrayTargetAspectRatio = 1.333333f;
    float m_TrayScaler = 1.0f;
    std::string m_AdTextLocalizationKey = "AD_WORD";
    std::string m_AdText = "AD";
    std::string m_Mask;
    std::string m_Highlight;
    eAdTextPosition m_AdTextPosition = eAdTextPosition::LEFT;
    bool m_HideTrayIfNoContent = false;
    float m_TrayPopUpTime = 0.3f;
    bool m_DisableAppButtonUntilLoaded = false;
    // Rebuilt on load with new objects, so a pointer kept from an earlier load no longer belongs
    // to the list.
    Engine::OrderedMap<std::string, std::shared_ptr<CrossPromoAppData>> m_AppDetails;
    Engine::OrderedMap<std::string, CrossPromoLocation> m_Locations;
    // The codes in their rotated order, from which FilterAppsByCycleType rebuilds m_AppDetails.
    std::vector<std::string> m_ReorderedAppList;
    // 0 means no limit.
    int m_MaxNbIconInTray = 0;
    // Place in the unrotated list from which the rotation starts. It outlives a reload, which is
    // what lets SessionCycle move on.
    int m_AppIndex = 0;
    // Off until a document is read.
    bool m_AutoScrollingEnabled = false;
    std::string m_CycleType = "NoCycle";
    // Like automatic scrolling, off until a document is read, and then on unless the document says
    // otherwise.
    bool m_SuppressExitGateOnSuccess = false;
    bool m_DestroyCrossPromoOnDisable = true;
};

}  // namespace Tavix::CrossPromo
