#pragma once

#include <map>
#include <string>
#include <vector>

namespace TavixStudios::TavixNetwork {

class CachedDownloadRequest;

/// The hub's record of one display, and the events that report it.
class UserActivity {
public:
    static constexpr const char* OPEN_INTERSTITIAL_EVENT = "OpenInterstitial";
    static constexpr const char* OPEN_HUB_EVENT = "OpenHub";
    static constexpr const char* TAP_CTA_EVENT = "TapCTATNHub";
    static constexpr const char* CLOSE_INTERSTITIAL_EVENT = "CloseInterstitial";
    static constexpr const char* CLOSE_HUB_EVENT = "CloseHub";
    static constexpr const char* UNKNOWN = "Unknown";
    static constexpr const char* NO_TAP = "NoTap";

    // The facts, by property name.
    static constexpr const char* OpenReason = "open_reason";
    static constexpr const char* IconButtonTapped = "icon_button_tapped";
    static constexpr const char* ButtonAnimation = "button_animation";
    static constexpr const char* EntryPoint = "entry_point";
    static constexpr const char* EntryPointDetails = "entry_point_details";
    static constexpr const char* HubType = "hub_type";
    static constexpr const char* AppName = "app_name";
    static constexpr const char* AppPosition = "app_postion";
    static constexpr const char* StoreActionType = "cross_promo_type";
    static constexpr const char* NBDownloadTapped = "nb_download_tapped";
    static constexpr const char* ConnectionStatus = "connection_status";
    static constexpr const char* ConnectionType = "connection_type";
    static constexpr const char* TotalDuration = "total_duration";
    static constexpr const char* CloseReason = "close_reason";
    static constexpr const char* VideoSkippedTime = "video_skipped_after";
    static constexpr const char* EarlyConceptResponse = "early_concept_response";
    static constexpr const char* CampaignName = "campaign_name";
    static constexpr const char* CreativeFormat = "creative_format";
    static constexpr const char* ListGamesDisplayed = "list_games_displayed";
    static constexpr const char* ListCreativesDisplayed = "list_creatives_displayed";
    static constexpr const char* ListDownloadTapped = "list_download_tapped";
    static constexpr const char* ListCreativeTapped = "list_creatives_tapped";
    static constexpr const char* NbIconsDisplayed = "nb_icons_displayed";
    static constexpr const char* NBIconsTappedOwned = "nb_icons_tapped_owned";
    static constexpr const char* POSITION_NUMBER_SESSION = "position_number_session";
    static constexpr const char* POSITION_GAME_TAPPED = "position_game_tapped";
    static constexpr const char* LoadedFromCache = "loaded_from_cache";
    static constexpr const char* ResponseTime = "response_time";
    static constexpr const char* DownloadTime = "download_time";
    static constexpr const char* KBTransferred = "KB_size";
    static constexpr const char* KBps = "KB_speed";
    static constexpr const char* ServingInfo = "serving_info";

    static void AddToHubTelemery(const std::string& key, const std::string& value);
    /// Empty when the fact was never written.
    static std::string GetValueForKey(const std::string& key);
    static void CreativesDisplayed(const std::string& name, const std::string& assetName, bool clear);
    static void CreativesTapped(const std::string& name, const std::string& assetName);
    static void PromptStore(const std::string& campaignToken);
    static void AddHubButtonAppTappedPosition(int position);
    static void OpenInterstitial();
    static void OpenHub();
    static void TapCTATNHub();
    static void CloseInterstitial();
    static void CloseHub();
    static int SessionInterstitialCount();
    /// The same count, as invariant digits.
    static std::string GetCurrentSessionInterstitialCount();
    static void SetCDNAnalytics(const CachedDownloadRequest* request);
    /// The maker's apps installed on the device, from the network's profile; empty without one.
    static std::string ListOfInstalledApps();
    /// The facts of the current display, for tests.
    static const std::map<std::string, std::string>& HubTelemetry();
    /// "name_video_1280x720.mp4" becomes "name_video"; the last format dropped is kept as "creative_format".
    static std::string RemoveCreativeFormat(const std::vector<std::string>& names);

    // The derived facts that the events write before they copy.
    static void SetTappedIcons();
    static void SetTappedIconOwned();
    static void SetNBIconsDisplayed();
    static void SetGamesDisplayed();
    static void SetCreativesDisplayed(bool removeFormat);
    static void SetCreativesTapped(bool removeFormat);
    static void SetSessionInterstitialsShown();
    static void SetHubButtonAppsTappedPosition();

private:
    /// Copies the fact into the event being built; "Unknown" for a fact that was never written.
    static void AddProperty(const std::string& key);
    static void LogEvent(const char* eventName);
    static void WriteCloseDefaults();
    static void ClearDisplay();
};

}  // namespace TavixStudios::TavixNetwork
