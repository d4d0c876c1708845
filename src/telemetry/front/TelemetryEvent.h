/*
 * Holds the two records that carry an event from the code that reports it to the sinks.
 * TelemetryEvent is built up by its caller and can still change, while sQueuedEvent is a fixed
 * name and parameters kept until they can be delivered.
 */
#pragma once

#include "engine/base/Value.h"

/// An event's parameters, in order. The values reach the sinks as their texts.
using TelemetryParameters = Engine::Table;

class TelemetryEvent {
public:
    explicit TelemetryEvent(std::string eventName, bool isUniqueEvent = false)
        : m_EventName(std::move(eventName)), m_IsUniqueEvent(isUniqueEvent) {}

    const std::string& EventName() const { return m_EventName; }
    // Read by TelemetryContext::AddEvent only; the front's LogEvent passes on just the name and
    // parameters.
    bool IsUniqueEvent() const { return m_IsUniqueEvent; }
    const TelemetryParameters& GetParameters() const { return m_Parameters; }

    void AddParameter(std::string_view key, std::string value) { m_Parameters.Set(key, std::move(value)); }
    void RemoveParameter(std::string_view key) { m_Parameters.Remove(key); }
    void ClearParameters() { m_Parameters.Clear(); }

private:
    std::string m_EventName;
    bool m_IsUniqueEvent;
    TelemetryParameters m_Parameters;
};

/// An event that waits for a sink.
class sQueuedEvent {
public:
    // Owns its texts, so it may outlive the caller's arguments.
    sQueuedEvent(std::string eventName, TelemetryParameters parameters)
        : m_EventName(std::move(eventName)), m_Parameters(std::move(parameters)) {}

    const std::string& EventName() const { return m_EventName; }
    const TelemetryParameters& Parameters() const { return m_Parameters; }

private:
    std::string m_EventName;
    TelemetryParameters m_Parameters;
};
