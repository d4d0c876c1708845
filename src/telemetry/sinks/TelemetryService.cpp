/*
 * Holds a sink's early events and delivers them once, after which the queue is gone and later
 * events are no longer held.
 */
#include "telemetry/sinks/TelemetryService.h"

#include "persistence/save/SaveManagerTelemetry.h"

void TelemetryService::Initialize(std::string_view saveManagerKey) {
    // Only the first call sets the key; later ones just apply the enabled state again.
    if (!std::exchange(m_IsInitialized, true)) m_SaveManagerKey = std::string(saveManagerKey) + Name();
    SetEnabled(m_IsEnabled);
}

void TelemetryService::QueueEvent(const std::string& eventName, const TelemetryParameters& parameters) {
    if (m_QueuedEvents && m_QueuedEvents->size() <= QUEUE_LENGTH) m_QueuedEvents->push_back({eventName, parameters});
}

void TelemetryService::LogInitEvents() {
    using TavixStudios::SaveManagerModule::Telemetry::SaveManagerTelemetry;
    LogPendingEventAndFlush();
    SaveManagerTelemetry::SendFirstLaunchEvent();
    SaveManagerTelemetry::LogNewInstall();
}

void TelemetryService::LogPendingEventAndFlush() {
    // Takes the queue away before sending, so nothing can join it during the loop.
    const auto pending = std::exchange(m_QueuedEvents, std::nullopt);
    if (!pending) return;
    for (const sQueuedEvent& event : *pending) {
        // Events refused here are dropped, not kept.
        if (m_IsEnabled && CanLogEvent(event.EventName())) LogEvent(event.EventName(), event.Parameters());
    }
}
