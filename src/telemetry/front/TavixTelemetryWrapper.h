#pragma once

#include "core/patterns/SingletonComponent.h"
#include "telemetry/front/TavixTelemetry.h"

/// The telemetry front as a component, for scene objects and timelines that report through one. It keeps nothing of
/// its own; the flags that ask to pass an event list by are taken and have no effect.
class TavixTelemetryWrapper final : public SingletonComponent<TavixTelemetryWrapper> {
public:
    void LogEvent(const std::string& eventName, const TelemetryParameters& parameters = {},
                  bool ignoreWhitelist = false);
    void LogEvent(const TelemetryEvent& event, bool ignoreWhitelist = false);
    void LogDebug(const std::string& typeName, TelemetryParameters parameters = {});
    void StartTimedEvent(const std::string& eventName, const TelemetryParameters& parameters = {},
                         bool ignoreWhitelist = false);
    void EndTimedEvent(const std::string& eventName, const TelemetryParameters& parameters = {},
                       bool ignoreWhitelist = false);

    void StartContext(std::shared_ptr<TelemetryContext> context);
    void EndContext();
    void ClearContext();
    std::shared_ptr<TelemetryContext> GetCurrentContext();
    std::string GetFullContext();

    std::string GetTelemetryEventsFilePath();
    int GetTotalEventCounts();
    int GetTotalEventCurrentSession();

    void SetUserProperty(std::string_view key, std::string value);
    void SetUserProperty(std::string_view key, Engine::Callback<std::string()> evaluator);
    void SetUserProperties(const Engine::Table& properties);
    void UpdateUserProperties();
};
