/*
 * Gathers facts about one hub or interstitial display as key and text pairs, and builds telemetry
 * events from them. Callers write facts while the display is up; an event method then writes its
 * derived facts, copies a chosen set into the pending event with AddProperty, and sends it with
 * LogEvent. Derived facts have to be written before the copy, because AddProperty takes the value
 * as it stands at that moment. Both close events end by clearing the display's facts, so whatever
 * is written afterwards counts towards the next display.
 */
#include "services/network/hub/UserActivity.h"

#include <algorithm>

#include "engine/base/AppState.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "services/network/core/TavixNetwork.h"
#include "services/network/creatives/TavixNetworkCreatives.h"
#include "telemetry/front/TavixTelemetry.h"

namespace TavixStudios::TavixNetwork {

namespace {

// The state behind the static methods. Its parts live for different spans: ClearDisplay empties
// the facts, creatives and tokens, CloseHub alone empties the button positions, and nothing here
// resets the interstitial count.
struct Activity {
    std::map<std::string, std::string> hubTelemetry;
    Engine::Table eventProperties;  // of the event being built
    // Name and asset of the latest tap; an earlier tap is overwritten, so the tap lists built from
    // it hold one entry at most.
    std::pair<std::string, std::string> creativeTapped;
    std::vector<std::pair<std::string, std::string>> creativesDisplayed;  // by name, in the order first shown
    std::vector<std::string> campaignTokens;
    std::vector<std::string> hubButtonPositions;
    int sessionInterstitialCount = 0;
};

Activity& ActivityState() {
    return Engine::AppState<Activity>();
}

// Gives "a,b" for {"a", "b"} and the fallback for an empty list, so that a property is not sent
// blank when nothing was recorded.
std::string JoinOr(const std::vector<std::string>& pieces, const char* fallback) {
    return pieces.empty() ? std::string(fallback) : Engine::Strings::Join(pieces, ",");
}

}  // namespace

void UserActivity::AddToHubTelemery(const std::string& key, const std::string& value) {
    ActivityState().hubTelemetry[key] = value;
}

std::string UserActivity::GetValueForKey(const std::string& key) {
    const auto& facts = ActivityState().hubTelemetry;
    const auto found = facts.find(key);
    return found == facts.end() ? std::string() : found->second;
}

// Returns the live map, not a copy: a close event empties it, so a caller that needs the facts
// afterwards must copy them first.
const std::map<std::string, std::string>& UserActivity::HubTelemetry() {
    return ActivityState().hubTelemetry;
}

// Keeps one entry per name. Showing A with a1, B with b1 and then A with a2 leaves A/a2, B/b1: the
// asset is replaced, the place in the order stays, and the count of icons remains 2. With clear
// set, the earlier entries go before the new one is added.
void UserActivity::CreativesDisplayed(const std::string& name, const std::string& assetName, bool clear) {
    auto& displayed = ActivityState().creativesDisplayed;
    if (clear) displayed.clear();
    const auto same = std::ranges::find(displayed, name, &std::pair<std::string, std::string>::first);
    if (same != displayed.end())
        same->second = assetName;
    else
        displayed.emplace_back(name, assetName);
}

void UserActivity::CreativesTapped(const std::string& name, const std::string& assetName) {
    ActivityState().creativeTapped = {name, assetName};
}

// Repeated tokens are kept, so two prompts for one campaign list it twice in the campaign name of
// the close event.
void UserActivity::PromptStore(const std::string& campaignToken) {
    ActivityState().campaignTokens.push_back(campaignToken);
}

void UserActivity::AddHubButtonAppTappedPosition(int position) {
    ActivityState().hubButtonPositions.push_back(std::to_string(position));
}

int UserActivity::SessionInterstitialCount() {
    return ActivityState().sessionInterstitialCount;
}

std::string UserActivity::GetCurrentSessionInterstitialCount() {
    return std::to_string(ActivityState().sessionInterstitialCount);
}

std::string UserActivity::ListOfInstalledApps() {
    TavixNetworkUser* user = TavixNetworkService::User();
    return user ? user->UserTelemetry().ListOfInstalledApps : std::string();
}

// Writes how the creative was delivered as facts; CloseInterstitial is the event that copies them.
// A null request stands for a local display and gets zeros instead of missing values, which would
// be reported as "Unknown".
void UserActivity::SetCDNAnalytics(const CachedDownloadRequest* request) {
    if (!request) {
        // Nothing was downloaded for the display: it came from the game's own files.
        for (const char* key : {KBTransferred, KBps, DownloadTime, ResponseTime}) AddToHubTelemery(key, "0");
        AddToHubTelemery(ServingInfo, "Local");
        AddToHubTelemery(LoadedFromCache, "True");
        return;
    }
    AddToHubTelemery(LoadedFromCache, request->LoadedFromCache ? "True" : "False");
    AddToHubTelemery(ResponseTime, Engine::Format("{0}", request->ResponseTime));
    AddToHubTelemery(DownloadTime, Engine::Format("{0}", request->DownloadTime));
    AddToHubTelemery(KBTransferred, std::to_string(request->KBsDownloaded));
    AddToHubTelemery(KBps, Engine::Format("{0}", request->DataTransferSpeed));
    AddToHubTelemery(ServingInfo, request->SeverInfo);
}

// A second copy of the same key overwrites the first, so an event method may call this again after
// a fact has changed.
void UserActivity::AddProperty(const std::string& key) {
    const auto& facts = ActivityState().hubTelemetry;
    const auto found = facts.find(key);
    ActivityState().eventProperties[key] = found == facts.end() ? std::string(UNKNOWN) : found->second;
}

void UserActivity::LogEvent(const char* eventName) {
    // The pending properties are moved out and the member is then assigned an empty table, because
    // a moved-from object has no guaranteed content and the next event must not inherit properties
    // from this one.
    Engine::Table properties = std::move(ActivityState().eventProperties);
    ActivityState().eventProperties = {};
    TavixTelemetry::LogEvent(eventName, properties);
}

// Splits each name at underscores and dots and takes the last two parts as format and extension.
// "name_video_1280x720.mp4" gives name, video, 1280x720, mp4, so "1280x720.mp4" is recorded and
// "name_video" is kept. Names with fewer than four parts are left out of the result: "icon.png"
// has two. Dots elsewhere in a kept name come back as underscores.
std::string UserActivity::RemoveCreativeFormat(const std::vector<std::string>& names) {
    std::vector<std::string> kept;
    for (const std::string& name : names) {
        std::vector<std::string> parts;
        for (const std::string& piece : Engine::Strings::Split(name, '_'))
            for (const std::string& part : Engine::Strings::Split(piece, '.')) parts.push_back(part);
        if (parts.size() < 4) continue;
        // These are copies, not references, since the erasing below shifts the elements of parts.
        const std::string extension = parts.back();
        const std::string format = parts[parts.size() - 2];
        if (!extension.empty() && !format.empty()) {
            for (const std::string& removed : {extension, format})
                parts.erase(std::find(parts.begin(), parts.end(), removed));
            AddToHubTelemery(CreativeFormat, Engine::Format("{0}.{1}", format, extension));
        }
        kept.push_back(Engine::Strings::Join(parts, "_"));
    }
    return Engine::Strings::Join(kept, ",");
}

// ---- Derived facts

void UserActivity::SetTappedIcons() {
    const std::string& tapped = ActivityState().creativeTapped.first;
    AddToHubTelemery(ListDownloadTapped, tapped.empty() ? std::string(NO_TAP) : tapped);
}

// Compares the tapped name with whole entries of the installed list: with "B" tapped and "A,B,C"
// installed the fact is "1". No tap, or no profile, gives "0".
void UserActivity::SetTappedIconOwned() {
    const std::string& tapped = ActivityState().creativeTapped.first;
    int owned = 0;
    if (!tapped.empty())
        for (const std::string& app : Engine::Strings::Split(ListOfInstalledApps(), ','))
            if (app == tapped) ++owned;
    AddToHubTelemery(NBIconsTappedOwned, std::to_string(owned));
}

void UserActivity::SetNBIconsDisplayed() {
    AddToHubTelemery(NbIconsDisplayed, std::to_string(ActivityState().creativesDisplayed.size()));
}

void UserActivity::SetGamesDisplayed() {
    std::vector<std::string> names;
    for (const auto& [name, asset] : ActivityState().creativesDisplayed) names.push_back(name);
    AddToHubTelemery(ListGamesDisplayed, JoinOr(names, UNKNOWN));
}

// The stored value can be an empty text rather than "Unknown" when removeFormat is set and each
// asset name is too short for RemoveCreativeFormat to keep.
void UserActivity::SetCreativesDisplayed(bool removeFormat) {
    std::vector<std::string> assets;
    for (const auto& [name, asset] : ActivityState().creativesDisplayed) assets.push_back(asset);
    AddToHubTelemery(ListCreativesDisplayed, assets.empty() ? std::string(UNKNOWN)
                                             : removeFormat ? RemoveCreativeFormat(assets)
                                                            : Engine::Strings::Join(assets, ","));
}

void UserActivity::SetCreativesTapped(bool removeFormat) {
    const std::string& asset = ActivityState().creativeTapped.second;
    AddToHubTelemery(ListCreativeTapped, asset.empty()  ? std::string(NO_TAP)
                                         : removeFormat ? RemoveCreativeFormat({asset})
                                                        : asset);
}

void UserActivity::SetSessionInterstitialsShown() {
    AddToHubTelemery(POSITION_NUMBER_SESSION, GetCurrentSessionInterstitialCount());
}

void UserActivity::SetHubButtonAppsTappedPosition() {
    AddToHubTelemery(POSITION_GAME_TAPPED, JoinOr(ActivityState().hubButtonPositions, NO_TAP));
}

// Fills in a response that was not recorded, and leaves a recorded one as it is.
void UserActivity::WriteCloseDefaults() {
    if (!HubTelemetry().contains(EarlyConceptResponse)) AddToHubTelemery(EarlyConceptResponse, "N/A");
}

// ---- Events

void UserActivity::OpenInterstitial() {
    // Raised at opening, so the close event of the first interstitial already reports position
    // "1".
    ++ActivityState().sessionInterstitialCount;
    SetNBIconsDisplayed();
    for (const char* key : {OpenReason, IconButtonTapped, NbIconsDisplayed, EntryPoint, EntryPointDetails, HubType})
        AddProperty(key);
    LogEvent(OPEN_INTERSTITIAL_EVENT);
}

void UserActivity::OpenHub() {
    SetNBIconsDisplayed();
    for (const char* key :
         {OpenReason, IconButtonTapped, ButtonAnimation, NbIconsDisplayed, EntryPoint, EntryPointDetails, HubType})
        AddProperty(key);
    LogEvent(OPEN_HUB_EVENT);
}

// Reports a tap while the display is still up, so nothing is cleared and a later tap or the close
// event can use the same facts. SetTappedIcons comes before the first copy because that copy
// includes the tapped list; the other derived facts are needed only by the second.
void UserActivity::TapCTATNHub() {
    SetTappedIcons();
    for (const char* key :
         {OpenReason, IconButtonTapped, EntryPoint, HubType, AppName, AppPosition, ListDownloadTapped})
        AddProperty(key);
    SetTappedIconOwned();
    SetNBIconsDisplayed();
    SetGamesDisplayed();
    SetCreativesDisplayed(false);
    SetCreativesTapped(false);
    for (const char* key : {ListCreativesDisplayed, ListCreativeTapped, ListGamesDisplayed, NbIconsDisplayed,
                            NBIconsTappedOwned, ButtonAnimation})
        AddProperty(key);
    LogEvent(TAP_CTA_EVENT);
}

// Leaves the button positions and the session count alone, as both outlast a single display.
void UserActivity::ClearDisplay() {
    Activity& activity = ActivityState();
    activity.hubTelemetry.clear();
    activity.creativeTapped = {};
    activity.creativesDisplayed.clear();
    activity.campaignTokens.clear();
}

void UserActivity::CloseInterstitial() {
    AddToHubTelemery(CampaignName, JoinOr(ActivityState().campaignTokens, NO_TAP));
    WriteCloseDefaults();
    SetTappedIcons();
    SetSessionInterstitialsShown();
    SetTappedIconOwned();
    SetGamesDisplayed();
    SetCreativesDisplayed(true);
    // Has to follow SetCreativesDisplayed: both may write the creative format, and in this order
    // the format of a tapped creative replaces that of the last one displayed. Without a tap the
    // displayed one stands.
    SetCreativesTapped(true);
    AddProperty(NBIconsTappedOwned);
    // "Play" is the reason when no caller recorded another. It must be written before the copy
    // below, or the event would carry "Unknown".
    if (!HubTelemetry().contains(CloseReason)) AddToHubTelemery(CloseReason, "Play");
    for (const char* key : {CreativeFormat,
                            EntryPoint,
                            EntryPointDetails,
                            HubType,
                            CloseReason,
                            TotalDuration,
                            NBDownloadTapped,
                            ListGamesDisplayed,
                            ListCreativesDisplayed,
                            ListDownloadTapped,
                            ListCreativeTapped,
                            CampaignName,
                            ConnectionStatus,
                            ConnectionType,
                            POSITION_NUMBER_SESSION,
                            LoadedFromCache,
                            ResponseTime,
                            DownloadTime,
                            KBTransferred,
                            KBps,
                            ServingInfo})
        AddProperty(key);
    LogEvent(CLOSE_INTERSTITIAL_EVENT);
    // Comes after the event is sent, since the event is built from the facts erased here.
    ClearDisplay();
}

// Follows the same steps as CloseInterstitial, but sends asset names with their format, adds the
// button facts and tapped positions, and leaves out the delivery facts and the session position.
void UserActivity::CloseHub() {
    AddToHubTelemery(CampaignName, JoinOr(ActivityState().campaignTokens, NO_TAP));
    WriteCloseDefaults();
    SetTappedIcons();
    SetTappedIconOwned();
    SetNBIconsDisplayed();
    SetGamesDisplayed();
    SetCreativesDisplayed(false);
    SetCreativesTapped(false);
    SetHubButtonAppsTappedPosition();
    AddProperty(NBIconsTappedOwned);
    if (!HubTelemetry().contains(CloseReason)) AddToHubTelemery(CloseReason, "Play");
    for (const char* key :
         {IconButtonTapped, ButtonAnimation, EntryPoint, EntryPointDetails, HubType, CloseReason, TotalDuration,
          NbIconsDisplayed, NBDownloadTapped, ListGamesDisplayed, ListCreativesDisplayed, ListDownloadTapped,
          ListCreativeTapped, CampaignName, POSITION_GAME_TAPPED, ConnectionStatus, ConnectionType})
        AddProperty(key);
    LogEvent(CLOSE_HUB_EVENT);
    ClearDisplay();
    // Positions are emptied here and not in ClearDisplay, so closing an interstitial does not lose
    // the hub button taps gathered so far.
    ActivityState().hubButtonPositions.clear();
}

}  // namespace TavixStudios::TavixNetwork
