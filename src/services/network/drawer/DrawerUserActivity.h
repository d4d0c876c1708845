/*
 * Declares a purely static recorder for drawer activity, along with the keys, placeholder values
 * and event names that it reports. Callers stage values with AddTelemetry and the tap methods
 * while the page is up, then call one of the two opening methods or the closing method to send an
 * event. Closing also discards everything collected, so it comes last in a visit.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

/// What the player does with the drawer while the landing page is up, reported when the tray opens, when a store page
/// opens from it, and when the page closes.
class DrawerUserActivity {
public:
    // Each key serves twice: as the index of the staged value and as the property name in the sent
    // event. Changing a string therefore changes what the receiving side sees.
    static constexpr const char* EntryPoint = "entry_point";
    static constexpr const char* NbIconsTapped = "nb_icons_tapped";
    static constexpr const char* ListIconsTapped = "list_icons_tapped";
    static constexpr const char* ListIconsTappedDetails = "list_icons_tapped_details";
    static constexpr const char* CampaignName = "campaign_name";
    static constexpr const char* NbIconsTappedOwned = "nb_icons_tapped_owned";
    static constexpr const char* Duration = "duration";
    static constexpr const char* CloseReason = "close_reason";
    static constexpr const char* DrawerDisplayed = "drawer_displayed";
    static constexpr const char* ConnectionStatus = "connection_status";
    static constexpr const char* ConnectionType = "connection_type";
    static constexpr const char* AppName = "app_name";
    static constexpr const char* AppNameDetails = "app_name_details";
    static constexpr const char* NbIconsDisplayed = "nb_icons_displayed";
    static constexpr const char* ListIconsDisplayed = "list_icons_displayed";
    static constexpr const char* AppPosition = "app_position";
    static constexpr const char* AppCurrentlyInstalled = "app_currently_installed";
    static constexpr const char* ListAppsOwned = "list_apps_owned";
    static constexpr const char* NbAppsOwned = "nb_apps_owned";
    static constexpr const char* EarlyConceptResponse = "early_concept_response";
    static constexpr const char* POSITION_GAME_TAPPED = "position_game_tapped";

    // Stand for an empty list in the report, so that the property is still present with readable
    // text.
    static constexpr const char* NO_TAP = "NoTap";
    static constexpr const char* NO_APPS = "NoApps";
    static constexpr const char* WIFI = "wifi";
    static constexpr const char* CELLULAR = "cellular";
    static constexpr const char* NO_CONNECTION = "No Connection";
    static constexpr const char* ONLINE = "online";
    static constexpr const char* OFFLINE = "offline";

    static constexpr const char* OPEN_DRAWER_EVENT = "OpenTNDrawer";
    static constexpr const char* OPEN_PROMPT_EVENT = "OpenTNPromptDrawer";
    static constexpr const char* CLOSE_LANDING_PAGE_EVENT = "CloseLandingPage";

    // Stages a value and overwrites an earlier one under the same key. Nothing is reported until
    // AddProperty copies it into an event.
    static void AddTelemetry(const std::string& key, const std::string& value);
    static void AddProperty(const std::string& key);
    static void AddConnectionInfo();
    static std::string ListOfInstalledApps();
    static std::vector<std::string> ListOfAppsOwned(const std::string& installed);
    // Replaces the previous tap, while the two methods below append to their lists.
    static void IconTapped(const std::string& appCode, const std::string& iconPath);
    static void PromptStore(const std::string& campaignToken);
    static void AddDrawerAppTappedPosition(int position);
    static void SetDrawerAppsTappedPosition();

    static void OpenTNDrawer();
    static void OpenTNPromptDrawer();
    static void CloseTNLandingPage();

    /// Empty when it was never collected.
    static std::string GetTelemetry(const std::string& key);

private:
    // Stages the number and the list of owned apps together, from one reading, so the two agree.
    static void CollectOwnedApps();
    static void Send(const char* eventName);
};
