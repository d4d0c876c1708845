/*
 * Builds advertisement events in two shapes, a dotted name or a plain name with parameters, and
 * keeps watched counts in memory, in the save and as user properties. LoadAdWatchedCount has to
 * run before SaveAdCount in a session, or counting starts from zero and overwrites the saved
 * totals. Building an event is not a pure read: the parameter shape uses up the secondary service
 * held by AdvertisementHelper.
 */
#include "services/advertising/telemetry/AdvertisementTelemetry.h"

#include "engine/base/AppState.h"
#include "engine/base/Strings.h"
#include "persistence/save/SaveManager.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "telemetry/front/TavixTelemetry.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/flow/screens/View.h"

namespace Tavix::Advertisements {
namespace {

using AdType = AdConfig::AdType;

struct WatchedCounts {
    int interstitial = 0;
    int video = 0;
    int reward = 0;
    int hubButton = 0;
};

/// The counter of a type and its key, or none for a type that is not counted.
std::pair<int*, const char*> Counter(AdType type) {
    WatchedCounts& counts = Engine::AppState<WatchedCounts>();
    switch (type) {
        case AdType::Interstitial: return {&counts.interstitial, "INTERSTITIAL_WATCHED_COUNT"};
        case AdType::Video: return {&counts.video, "VIDEO_WATCHED_COUNT"};
        case AdType::Reward: return {&counts.reward, "REWARD_WATCHED_COUNT"};
        case AdType::HubButton: return {&counts.hubButton, "HUB_BUTTON_WATCHED_COUNT"};
        default: return {nullptr, nullptr};
    }
}

std::string OrUnknown(std::string text) {
    return text.empty() ? "UNKNOWN" : std::move(text);
}

}  // namespace

// Empty event and service names become "UNKNOWN", so neither leaves a gap in a dotted name. An
// empty duration is kept as it is, because it means that the parameter is left out.
AdTelemetryData::AdTelemetryData(std::string eventName, AdConfig::AdEntry entry, std::string serviceName,
                                 bool includeMediationData, std::string duration)
    : m_EventName(OrUnknown(std::move(eventName))),
      m_AdEntry(std::move(entry)),
      m_ServiceName(OrUnknown(std::move(serviceName))),
      m_IncludeMediationData(includeMediationData),
      m_AdDuration(std::move(duration)) {}

TelemetryEvent AdvertisementTelemetry::GetTelemetryEvent(const AdTelemetryData& data) {
    const std::string location = Engine::Strings::ToUpper(data.Entry().Location);
    const std::string adType = Engine::Strings::ToUpper(data.Entry().Type);
    std::string service = data.ServiceName();
    // A prompt is credited to the service that last succeeded; the name passed in stays when there
    // is none.
    if (data.EventName() == "ADPROMPT") {
        if (const auto last = AdvertisementHelper::LastSuccessfullAdService()) service = last->ServiceName();
    }

    const std::string secondary = AdvertisementHelper::SecondaryAdService();
    if (!data.IncludeMediationData()) {
        // Event "SHOWN", type "Video", location "IntroVideo", service "A" and secondary "B" give
        // "SHOWN.VIDEO.INTROVIDEO.A.B". The secondary service is read here but not cleared.
        std::string name = data.EventName() + "." + adType + "." + location + "." + service;
        if (!secondary.empty()) name += "." + secondary;
        TelemetryEvent event(name);
        event.AddParameter("view", FlowManagerUtility::CurrentViewName());
        event.AddParameter("custom", "True");
        return event;
    }

    std::string mediation;
    // With service "A" and secondary "B", "A" is sent as mediationService and "B" as provider.
    // Clearing the secondary keeps it from being credited again in the next event. Without one,
    // "A" is the provider and mediationService is left out.
    if (!secondary.empty()) {
        AdvertisementHelper::SetSecondaryAdService("");
        mediation = service;
        service = secondary;
    }
    TelemetryEvent event(data.EventName());
    event.AddParameter("view", FlowManagerUtility::CurrentViewName());
    event.AddParameter("custom", "True");
    if (!mediation.empty()) event.AddParameter("mediationService", mediation);
    event.AddParameter("ad_type", adType);
    event.AddParameter("provider", service);
    // The location keeps its own casing here, unlike the upper-case one in the dotted name.
    event.AddParameter("location_name", data.Entry().Location);
    if (!data.AdDuration().empty()) event.AddParameter("duration", data.AdDuration());
    return event;
}

void AdvertisementTelemetry::LogEvent(const std::optional<TelemetryEvent>& event) {
    if (event) TavixTelemetry::LogEvent(*event);
}

void AdvertisementTelemetry::SaveAdCount(AdType type) {
    // A type without a counter changes no count, but the user properties are still updated below.
    if (const auto [counter, key] = Counter(type); counter) {
        ++*counter;
        SaveManager::Instance()->Save(key, *counter);
        TavixTelemetry::SetUserProperty(key, std::to_string(*counter));
    }
    TavixTelemetry::UpdateUserProperties();
}

void AdvertisementTelemetry::LoadAdWatchedCount() {
    const Engine::Ref<SaveManager> save = SaveManager::Instance();
    for (const AdType type : {AdType::Interstitial, AdType::Reward, AdType::Video, AdType::HubButton}) {
        // The pointer is used unchecked because the four listed types have a case in Counter; a
        // type added to the list needs one too. The current count is the fallback, so a missing
        // key leaves it unchanged.
        const auto [counter, key] = Counter(type);
        *counter = save->Load(key, *counter);
    }
}

int AdvertisementTelemetry::WatchedCount(AdType type) {
    const auto [counter, key] = Counter(type);
    return counter ? *counter : 0;
}

}  // namespace Tavix::Advertisements
