#pragma once

#include "telemetry/front/TelemetryEvent.h"

/// Names what the player is looking at, and can collect events until that ends.
class TelemetryContext {
public:
    explicit TelemetryContext(std::string contextName, bool trackTelemetry = true)
        : m_ContextName(std::move(contextName)), m_TrackTelemetry(trackTelemetry) {}

    const std::string& ContextName() const { return m_ContextName; }
    bool TrackTelemetry() const { return m_TrackTelemetry; }

    /// A unique event replaces all that were collected.
    void AddEvent(TelemetryEvent event);
    void ClearEvents() { m_ContextEvents.clear(); }
    void LogEvents() const;

private:
    std::string m_ContextName;
    bool m_TrackTelemetry;
    std::vector<TelemetryEvent> m_ContextEvents;
};
