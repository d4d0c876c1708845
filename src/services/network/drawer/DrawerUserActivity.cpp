/*
 * Collects what the player does with the drawer and sends it as three telemetry events. Values are
 * first staged by key in drawerTelemetry, then AddProperty copies chosen ones into
 * eventProperties, and Send logs those and empties them. Staged values therefore survive the two
 * opening events and can be reused, until CloseTNLandingPage reports the whole visit and clears
 * everything. A value has to be staged before it is copied, because a missing key is skipped
 * silently.
 */
#include "services/network/drawer/DrawerUserActivity.h"

#include <algorithm>

#include "core/web/TavixInternetReachability.h"
#include "engine/base/AppState.h"
#include "engine/base/Strings.h"
#include "services/network/core/TavixNetwork.h"
#include "telemetry/front/TavixTelemetry.h"

using namespace TavixStudios;

namespace {

// Two stages of the same data: drawerTelemetry lasts for the whole visit, eventProperties only
// until the next Send. Taps, tokens and positions stay raw until the closing event joins them into
// text.
struct Collected {
    std::map<std::string, std::string> drawerTelemetry;
    Engine::Table eventProperties;  // in the order copied
    std::map<std::string, std::string> iconsTapped;
    std::vector<std::string> campaignTokens;
    std::vector<std::string> positions;
};

Collected& State() {
    return Engine::AppState<Collected>();
}

// Joins {"A", "B"} into "A,B". Only an empty vector gives the fallback; a vector holding one empty
// string does not.
std::string JoinOr(const std::vector<std::string>& pieces, const char* fallback) {
    return pieces.empty() ? std::string(fallback) : Engine::Strings::Join(pieces, ",");
}

}  // namespace

void DrawerUserActivity::AddTelemetry(const std::string& key, const std::string& value) {
    State().drawerTelemetry[key] = value;
}

// A missing key and a key stored with an empty value look the same to the caller, and the defaults
// below rely on that.
std::string DrawerUserActivity::GetTelemetry(const std::string& key) {
    const auto& collected = State().drawerTelemetry;
    const auto found = collected.find(key);
    return found == collected.end() ? std::string() : found->second;
}

// Copies the value as it is now, so a later AddTelemetry for the same key does not reach the
// pending event. A key that was not staged adds no property at all.
void DrawerUserActivity::AddProperty(const std::string& key) {
    const auto& collected = State().drawerTelemetry;
    const auto found = collected.find(key);
    if (found != collected.end()) State().eventProperties[key] = found->second;
}

void DrawerUserActivity::AddConnectionInfo() {
    using Reachability = TavixInternetReachability;
    const bool online = Reachability::IsOnline();
    // The reachability kind is asked for only when online. Every online connection other than
    // carrier data is reported as wifi.
    const bool cellular = online && Reachability::Instance()->NetworkReachability() ==
                                        Reachability::eNetworkReachability::ReachableViaCarrierDataNetwork;
    AddTelemetry(ConnectionStatus, online ? ONLINE : OFFLINE);
    AddTelemetry(ConnectionType, !online ? NO_CONNECTION : cellular ? CELLULAR : WIFI);
    AddProperty(ConnectionStatus);
    AddProperty(ConnectionType);
}

std::string DrawerUserActivity::ListOfInstalledApps() {
    TavixNetwork::TavixNetworkUser* user = TavixNetwork::TavixNetworkService::User();
    return user ? user->UserTelemetry().ListOfInstalledApps : std::string();
}

std::vector<std::string> DrawerUserActivity::ListOfAppsOwned(const std::string& installed) {
    std::vector<std::string> owned;
    // Empty pieces are dropped so they don't inflate the count: "a,,b," yields two apps, and an
    // empty list yields none.
    for (const std::string& app : Engine::Strings::Split(installed, ','))
        if (!app.empty()) owned.push_back(app);
    return owned;
}

void DrawerUserActivity::IconTapped(const std::string& appCode, const std::string& iconPath) {
    // One tap is kept: the last.
    State().iconsTapped.clear();
    // With the clear above, the map holds at most one entry, so the reported number of tapped
    // icons is 0 or 1.
    State().iconsTapped[appCode] = iconPath;
}

void DrawerUserActivity::PromptStore(const std::string& campaignToken) {
    // Tokens add up over the visit, unlike taps: two store openings report both, joined by a
    // comma.
    State().campaignTokens.push_back(campaignToken);
}

void DrawerUserActivity::AddDrawerAppTappedPosition(int position) {
    State().positions.push_back(std::to_string(position));
}

void DrawerUserActivity::SetDrawerAppsTappedPosition() {
    // Positions 2 and then 5 become "2,5", in the order tapped.
    AddTelemetry(POSITION_GAME_TAPPED, JoinOr(State().positions, NO_TAP));
}

void DrawerUserActivity::CollectOwnedApps() {
    const std::vector<std::string> owned = ListOfAppsOwned(ListOfInstalledApps());
    AddTelemetry(NbAppsOwned, std::to_string(owned.size()));
    AddTelemetry(ListAppsOwned, JoinOr(owned, NO_APPS));
}

void DrawerUserActivity::Send(const char* eventName) {
    // The properties are taken out before logging and the member is reset explicitly, since a
    // moved-from object promises no particular content. The next event thus starts without
    // leftovers from this one.
    const Engine::Table properties = std::move(State().eventProperties);
    State().eventProperties = {};
    TavixTelemetry::LogEvent(eventName, properties);
}

void DrawerUserActivity::OpenTNDrawer() {
    if (GetTelemetry(ListIconsDisplayed).empty()) {
        AddTelemetry(ListIconsDisplayed, NO_APPS);
        AddTelemetry(NbIconsDisplayed, "0");
    }
    // The order of these calls is the order of the properties in the event.
    for (const char* key : {EntryPoint, ListIconsDisplayed, NbIconsDisplayed}) AddProperty(key);
    CollectOwnedApps();
    AddProperty(ListAppsOwned);
    AddProperty(NbAppsOwned);
    Send(OPEN_DRAWER_EVENT);
}

void DrawerUserActivity::OpenTNPromptDrawer() {
    for (const char* key : {EntryPoint, AppName, AppNameDetails, AppPosition, ListIconsDisplayed, NbIconsDisplayed})
        AddProperty(key);
    const std::string installed = ListOfInstalledApps();
    // The name is looked up among the pending event properties, so this has to follow the loop
    // that copies AppName. Without a name or an installed list the answer is "false".
    const Engine::Value* name = State().eventProperties.Find(AppName);
    const bool isInstalled = !installed.empty() && name && Engine::Strings::Contains(installed, name->ToString());
    AddTelemetry(AppCurrentlyInstalled, isInstalled ? "true" : "false");
    AddProperty(AppCurrentlyInstalled);
    Send(OPEN_PROMPT_EVENT);
}

void DrawerUserActivity::CloseTNLandingPage() {
    Collected& state = State();
    SetDrawerAppsTappedPosition();
    std::vector<std::string> codes, paths;
    for (const auto& [code, path] : state.iconsTapped) {
        codes.push_back(code);
        paths.push_back(path);
    }
    AddTelemetry(NbIconsTapped, std::to_string(state.iconsTapped.size()));
    AddTelemetry(ListIconsTapped, JoinOr(codes, NO_TAP));
    AddTelemetry(ListIconsTappedDetails, JoinOr(paths, NO_TAP));
    AddTelemetry(CampaignName, JoinOr(state.campaignTokens, NO_TAP));
    CollectOwnedApps();
    // Counts owned apps whose code was tapped.
    const std::vector<std::string> owned = ListOfAppsOwned(ListOfInstalledApps());
    const auto tappedOwned = std::count_if(owned.begin(), owned.end(),
                                           [&](const std::string& app) { return state.iconsTapped.contains(app); });
    AddTelemetry(NbIconsTappedOwned, std::to_string(tappedOwned));
    const auto byDefault = [](const char* key, const char* value) {
        if (GetTelemetry(key).empty()) AddTelemetry(key, value);
    };
    // Defaults fill only what is still empty. They must come before the check below, which
    // compares DrawerDisplayed with "false" and would otherwise see an empty string, and before
    // the copying loop, which would skip the missing keys.
    byDefault(CloseReason, "Play");
    byDefault(EarlyConceptResponse, "N/A");
    byDefault(Duration, "0");
    byDefault(DrawerDisplayed, "false");
    // A drawer that wasn't displayed reports no icons even if some were staged: "A,B" with a count
    // of 2 is replaced by NO_APPS and "0".
    if (GetTelemetry(ListIconsDisplayed).empty() || GetTelemetry(DrawerDisplayed) == "false") {
        AddTelemetry(ListIconsDisplayed, NO_APPS);
        AddTelemetry(NbIconsDisplayed, "0");
    }
    for (const char* key : {EntryPoint, NbIconsTapped, ListIconsDisplayed, NbIconsDisplayed, ListAppsOwned, NbAppsOwned,
                            ListIconsTapped, ListIconsTappedDetails, CampaignName, NbIconsTappedOwned, Duration,
                            DrawerDisplayed, CloseReason, EarlyConceptResponse, POSITION_GAME_TAPPED})
        AddProperty(key);
    AddConnectionInfo();
    Send(CLOSE_LANDING_PAGE_EVENT);
    // Clearing has to wait until the event is sent. Afterwards nothing carries over, so the entry
    // point and the other staged values must be supplied anew for the next visit.
    state.iconsTapped.clear();
    state.drawerTelemetry.clear();
    state.campaignTokens.clear();
    state.positions.clear();
    state.eventProperties = {};
}
