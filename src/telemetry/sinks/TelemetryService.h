#pragma once

#include <optional>

#include "engine/base/Ref.h"
#include "telemetry/front/TelemetryEvent.h"

/// A sink: it delivers events and user properties to one back end, and holds a few until its configuration has come.
class TelemetryService : public Engine::Tracked {
public:
    static constexpr size_t QUEUE_LENGTH = 20;
    static constexpr std::string_view DEBUG_TAG = "TELEMETRY_SERVICE";
    static constexpr std::string_view DATE_FORMAT = "dd/MM/yyyy";
    using sQueuedEvent = ::sQueuedEvent;

    virtual std::string Name() const = 0;
    virtual void Initialize(std::string_view saveManagerKey);
    /// Drops the event when the queue is gone or is already longer than QUEUE_LENGTH.
    virtual void QueueEvent(const std::string& eventName, const TelemetryParameters& parameters);
    /// Flushes the queue for good, and reports a first launch.
    virtual void LogInitEvents();
    virtual void EndTimedEvent(const std::string& eventName, const TelemetryParameters& parameters) = 0;
    virtual void RemoveUserProperty(const std::string& key) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    virtual void AddUserProperty(const std::string& key, const TelemetryParameters& parameters) = 0;
    virtual void AppendUserProperty(const std::string& key, const TelemetryParameters& parameters) = 0;
    virtual void StartTimedEvent(const std::string& eventName, const TelemetryParameters& parameters) = 0;
    /// Ends a series of SetUserProperty calls.
    virtual void UpdateUserProperties() = 0;
    virtual bool CanLogEvent(const std::string& eventName) const = 0;
    virtual void LogEvent(const std::string& eventName, const TelemetryParameters& parameters) = 0;
    virtual void SetEnabled(bool isEnabled) { m_IsEnabled = isEnabled; }

    bool IsEnabled() const { return m_IsEnabled; }
    /// True until the first LogInitEvents.
    bool CanQueueEvents() const { return m_QueuedEvents.has_value(); }

protected:
    void LogPendingEventAndFlush();

    bool m_IsEnabled = true;
    bool m_IsDebugEnabled = false;  // for a sink's own debugging
    bool m_IsInitialized = false;
    bool m_IsLoggingEnabled = false;  // for a sink's own logging
    std::string m_SaveManagerKey;

private:
    std::optional<std::vector<sQueuedEvent>> m_QueuedEvents{std::in_place};
};
