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
    static void SetCDNAnalytics(const CachedDownloadRequest* request);
    /// The facts of the current display, for tests.
    static const std::map<std::string, std::string>& HubTelemetry();
    /// "name_video_1280x720.mp4" becomes "name_video"; the last format dropped is kept as "creative_format".
    static std::string RemoveCreativeFormat(const std::vector<std::string>& names);

private:
    static void LogWith(const char* eventName, const std::vector<std::string>& keys);
    static void WriteDerivedFacts(bool removeFormat);
    static void WriteCloseFacts();
    static void ClearDisplay();
};

}  // namespace TavixStudios::TavixNetwork
