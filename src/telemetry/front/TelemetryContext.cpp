/*
 * Collects a context's events and later reports them through the front; reporting leaves the
 * collection as it was.
 */
#include "telemetry/front/TelemetryContext.h"

#include "telemetry/front/TavixTelemetry.h"

void TelemetryContext::AddEvent(TelemetryEvent event) {
    if (event.IsUniqueEvent()) ClearEvents();
    m_ContextEvents.push_back(std::move(event));
}

void TelemetryContext::LogEvents() const {
    // Iterates a copy, so changes to the collection during logging cannot break the loop.
    for (const TelemetryEvent& event : std::vector(m_ContextEvents)) TavixTelemetry::LogEvent(event);
}
