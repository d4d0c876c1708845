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

struct Activity {
    std::map<std::string, std::string> hubTelemetry;
    std::pair<std::string, std::string> creativeTapped;
    std::vector<std::pair<std::string, std::string>> creativesDisplayed;
    std::vector<std::string> campaignTokens;
    std::vector<std::string> hubButtonPositions;
    int sessionInterstitialCount = 0;
};

Activity& ActivityState() {
    return Engine::AppState<Activity>();
}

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

const std::map<std::string, std::string>& UserActivity::HubTelemetry() {
    return ActivityState().hubTelemetry;
}

void UserActivity::CreativesDisplayed(const std::string& name, const std::string& assetName, bool clear) {
    if (clear) ActivityState().creativesDisplayed.clear();
    ActivityState().creativesDisplayed.emplace_back(name, assetName);
}

void UserActivity::CreativesTapped(const std::string& name, const std::string& assetName) {
    ActivityState().creativeTapped = {name, assetName};
}

void UserActivity::PromptStore(const std::string& campaignToken) {
    ActivityState().campaignTokens.push_back(campaignToken);
}

void UserActivity::AddHubButtonAppTappedPosition(int position) {
    ActivityState().hubButtonPositions.push_back(std::to_string(position));
}

int UserActivity::SessionInterstitialCount() {
    return ActivityState().sessionInterstitialCount;
}

void UserActivity::SetCDNAnalytics(const CachedDownloadRequest* request) {
    if (!request) {
        // Nothing was downloaded for the display: it came from the game's own files.
        for (const char* key : {"KB_size", "KB_speed", "download_time", "response_time"}) AddToHubTelemery(key, "0");
        AddToHubTelemery("serving_info", "Local");
        AddToHubTelemery("loaded_from_cache", "True");
        return;
    }
    AddToHubTelemery("loaded_from_cache", request->LoadedFromCache ? "True" : "False");
    AddToHubTelemery("response_time", Engine::Format("{0}", request->ResponseTime));
    AddToHubTelemery("download_time", Engine::Format("{0}", request->DownloadTime));
    AddToHubTelemery("KB_size", std::to_string(request->KBsDownloaded));
    AddToHubTelemery("KB_speed", Engine::Format("{0}", request->DataTransferSpeed));
    AddToHubTelemery("serving_info", request->SeverInfo);
}

void UserActivity::LogWith(const char* eventName, const std::vector<std::string>& keys) {
    Engine::Table properties;
    for (const std::string& key : keys) {
        const std::string value = GetValueForKey(key);
        properties[key] = value.empty() ? std::string(UNKNOWN) : value;
    }
    TavixTelemetry::LogEvent(eventName, properties);
}

std::string UserActivity::RemoveCreativeFormat(const std::vector<std::string>& names) {
    std::vector<std::string> kept;
    for (const std::string& name : names) {
        std::vector<std::string> parts;
        for (const std::string& piece : Engine::Strings::Split(name, '_'))
            for (const std::string& part : Engine::Strings::Split(piece, '.')) parts.push_back(part);
        if (parts.size() < 4) continue;
        const std::string extension = parts.back();
        const std::string format = parts[parts.size() - 2];
        if (!extension.empty() && !format.empty()) {
            for (const std::string& removed : {extension, format})
                parts.erase(std::find(parts.begin(), parts.end(), removed));
            AddToHubTelemery("creative_format", Engine::Format("{0}.{1}", format, extension));
        }
        kept.push_back(Engine::Strings::Join(parts, "_"));
    }
    return Engine::Strings::Join(kept, ",");
}

void UserActivity::WriteDerivedFacts(bool removeFormat) {
    const Activity& activity = ActivityState();
    const std::string& tappedName = activity.creativeTapped.first;
    const std::string& tappedAsset = activity.creativeTapped.second;
    AddToHubTelemery("list_download_tapped", tappedName.empty() ? std::string(NO_TAP) : tappedName);
    int owned = 0;
    if (!tappedName.empty())
        if (TavixNetworkUser* user = TavixNetworkService::User())
            for (const std::string& app : Engine::Strings::Split(user->UserTelemetry().ListOfInstalledApps, ','))
                if (app == tappedName) ++owned;
    AddToHubTelemery("nb_icons_tapped_owned", std::to_string(owned));
    AddToHubTelemery("nb_icons_displayed", std::to_string(activity.creativesDisplayed.size()));
    std::vector<std::string> names, assets;
    for (const auto& [name, asset] : activity.creativesDisplayed) {
        names.push_back(name);
        assets.push_back(asset);
    }
    AddToHubTelemery("list_games_displayed", JoinOr(names, UNKNOWN));
    AddToHubTelemery("list_creatives_displayed", assets.empty() ? std::string(UNKNOWN)
                                                 : removeFormat ? RemoveCreativeFormat(assets)
                                                                : Engine::Strings::Join(assets, ","));
    AddToHubTelemery("list_creatives_tapped", tappedAsset.empty() ? std::string(NO_TAP)
                                              : removeFormat      ? RemoveCreativeFormat({tappedAsset})
                                                                  : tappedAsset);
}

void UserActivity::WriteCloseFacts() {
    const Activity& activity = ActivityState();
    AddToHubTelemery("campaign_name", JoinOr(activity.campaignTokens, NO_TAP));
    if (GetValueForKey("early_concept_response").empty()) AddToHubTelemery("early_concept_response", "N/A");
    AddToHubTelemery("position_number_session", std::to_string(activity.sessionInterstitialCount));
    AddToHubTelemery("position_game_tapped", JoinOr(activity.hubButtonPositions, NO_TAP));
    if (GetValueForKey("close_reason").empty()) AddToHubTelemery("close_reason", "Play");
}

void UserActivity::OpenInterstitial() {
    ++ActivityState().sessionInterstitialCount;
    AddToHubTelemery("nb_icons_displayed", std::to_string(ActivityState().creativesDisplayed.size()));
    LogWith(OPEN_INTERSTITIAL_EVENT, {"open_reason", "icon_button_tapped", "nb_icons_displayed", "entry_point",
                                      "entry_point_details", "hub_type"});
}

void UserActivity::OpenHub() {
    AddToHubTelemery("nb_icons_displayed", std::to_string(ActivityState().creativesDisplayed.size()));
    LogWith(OPEN_HUB_EVENT, {"open_reason", "icon_button_tapped", "button_animation", "nb_icons_displayed",
                             "entry_point", "entry_point_details", "hub_type"});
}

void UserActivity::TapCTATNHub() {
    WriteDerivedFacts(false);
    LogWith(TAP_CTA_EVENT, {"open_reason", "icon_button_tapped", "entry_point", "hub_type", "app_name", "app_postion",
                            "list_download_tapped", "list_creatives_displayed", "list_creatives_tapped",
                            "list_games_displayed", "nb_icons_displayed", "nb_icons_tapped_owned", "button_animation"});
}

void UserActivity::ClearDisplay() {
    Activity& activity = ActivityState();
    activity.hubTelemetry.clear();
    activity.creativeTapped = {};
    activity.creativesDisplayed.clear();
    activity.campaignTokens.clear();
}

void UserActivity::CloseInterstitial() {
    WriteDerivedFacts(true);
    WriteCloseFacts();
    LogWith(CLOSE_INTERSTITIAL_EVENT, {"nb_icons_tapped_owned",
                                       "creative_format",
                                       "entry_point",
                                       "entry_point_details",
                                       "hub_type",
                                       "close_reason",
                                       "total_duration",
                                       "nb_download_tapped",
                                       "list_games_displayed",
                                       "list_creatives_displayed",
                                       "list_download_tapped",
                                       "list_creatives_tapped",
                                       "campaign_name",
                                       "connection_status",
                                       "connection_type",
                                       "position_number_session",
                                       "loaded_from_cache",
                                       "response_time",
                                       "download_time",
                                       "KB_size",
                                       "KB_speed",
                                       "serving_info"});
    ClearDisplay();
}

void UserActivity::CloseHub() {
    WriteDerivedFacts(false);
    WriteCloseFacts();
    LogWith(CLOSE_HUB_EVENT,
            {"nb_icons_tapped_owned", "icon_button_tapped", "button_animation", "entry_point", "entry_point_details",
             "hub_type", "close_reason", "total_duration", "nb_icons_displayed", "nb_download_tapped",
             "list_games_displayed", "list_creatives_displayed", "list_download_tapped", "list_creatives_tapped",
             "campaign_name", "position_game_tapped", "connection_status", "connection_type"});
    ClearDisplay();
    ActivityState().hubButtonPositions.clear();
}

}  // namespace TavixStudios::TavixNetwork
