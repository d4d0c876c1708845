// What the game reports.
#include <fmt/ranges.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/device/DeviceIdentity.h"
#include "host/analytics/AnalyticsClient.h"
#include "play/driver/Driver.h"

using namespace Engine;
using namespace Play;

namespace {

constexpr float kPatience = 10.0f;

/// The names of the events that the analytics service has kept from this game, oldest first.
std::vector<std::string> DeliveredEvents(const std::string& analytics) {
    const size_t pathAt = analytics.find('/', std::string("http://").size());
    httplib::Client client(analytics.substr(0, pathAt));
    const auto reply = client.Get("/events?device_id=" + DeviceIdentity::UniqueIdentifier());
    std::vector<std::string> names;
    if (!reply || reply->status != 200) return names;
    for (const nlohmann::json& entry : nlohmann::json::parse(reply->body, nullptr, false)) {
        if (entry.is_object() && entry.value("type", "") == "event") names.push_back(entry.value("name", ""));
    }
    return names;
}

}  // namespace

/// expect-event NAME [SECONDS]: the analytics service has received an event of that name from the game.
PLAY_STEP("expect-event") {
    if (!driver.Services()) throw StepFailed("expect-event needs the services, which this run has not started");
    const std::string& analytics = driver.Services()->Addresses().analytics;
    std::vector<std::string> delivered;
    int frames = 0;
    const bool arrived = driver.RunUntil(
        [&] {
            if (frames++ % 30 != 0) return false;
            Host::AnalyticsClient::Instance().Flush();
            delivered = DeliveredEvents(analytics);
            return std::ranges::count(delivered, line.Text(0)) > 0;
        },
        line.NumberOr(1, kPatience));
    if (!arrived) throw StepFailed(fmt::format("'{}' has not arrived among {}", line.Text(0), delivered));
}
