#pragma once

#include <optional>
#include <string>

#include "services/advertising/wrappers/AdConfig.h"
#include "telemetry/front/TelemetryEvent.h"

namespace Tavix::Advertisements {

/// What one advertisement event is built from.
class AdTelemetryData {
public:
    AdTelemetryData(std::string eventName, AdConfig::AdEntry entry, std::string serviceName, bool includeMediationData,
                    std::string duration = {});

    const std::string& EventName() const { return m_EventName; }
    const AdConfig::AdEntry& Entry() const { return m_AdEntry; }
    const std::string& ServiceName() const { return m_ServiceName; }
    bool IncludeMediationData() const { return m_IncludeMediationData; }
    const std::string& AdDuration() const { return m_AdDuration; }

private:
    std::string m_EventName;
    AdConfig::AdEntry m_AdEntry;
    std::string m_ServiceName;
    bool m_IncludeMediationData;
    std::string m_AdDuration;
};

/// Builds the framework's events, and counts the advertisements watched of each type.
class AdvertisementTelemetry {
public:
    /// Not sent: callers may add parameters first.
    static TelemetryEvent GetTelemetryEvent(const AdTelemetryData& data);
    static void LogEvent(const std::optional<TelemetryEvent>& event);
    static void SaveAdCount(AdConfig::AdType type);
    static void LoadAdWatchedCount();
    static int WatchedCount(AdConfig::AdType type);
};

}  // namespace Tavix::Advertisements
