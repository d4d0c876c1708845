#pragma once

#include "engine/base/Event.h"
#include "telemetry/front/TelemetryContext.h"

class TavixTelemetryWrapperConfiguration;

/// The one front through which the game reports. It works before Initialize too: events then wait in a buffer.
class TavixTelemetry {
public:
    /// Between the data folder and the event-names file.
    static constexpr char SLASH = '/';
    static constexpr std::string_view ALL_EVENTS_FILE_NAME = "TelemetryEvents.json";
    static constexpr const char* DEBUG_KEY = "DEBUG";
    static constexpr std::string_view TYPE_KEY = "TYPE";
    /// Stands for an empty word of an event's name.
    static constexpr std::string_view UNKNOWN = "UNKNOWN";
    /// The start-up buffer's record, which the sinks' queues share.
    using sQueuedEvent = ::sQueuedEvent;

    /// A load hook: saves and configurations report before this module starts.
    static void ListenToPersistence();
    static void Initialize();
    static Engine::Ref<TavixTelemetryWrapperConfiguration> Configuration();

    /// A name is words joined by dots; an empty word between two becomes "UNKNOWN".
    static void LogEvent(const std::string& eventName, const TelemetryParameters& parameters = {});
    static void LogEvent(const TelemetryEvent& event) { LogEvent(event.EventName(), event.GetParameters()); }
    static void LogDebug(const std::string& typeName, TelemetryParameters parameters = {});
    static void StartTimedEvent(const std::string& eventName, const TelemetryParameters& parameters = {});
    static void EndTimedEvent(const std::string& eventName, const TelemetryParameters& parameters = {});
    /// Ends each of those, with the event's name and the operation's: the places where an interstitial may show.
    static Engine::Event<const std::string&, std::string_view>& EventReported();

    static void StartContext(std::shared_ptr<TelemetryContext> context);
    /// Logs what the newest context has collected, and closes it.
    static void EndContext();
    static void ClearContext();
    static bool HasContext();
    /// Logs an error and gives none when no context is open.
    static std::shared_ptr<TelemetryContext> GetCurrentContext();
    /// "Main.Settings."
    static std::string GetFullContext();

    static std::string GetTelemetryEventsFilePath();
    static int GetTotalEventCounts();
    /// Distinct event names of this session. Nothing counts them yet, so it is 0.
    static int GetTotalEventCurrentSession();

    static void SetUserProperty(std::string_view key, std::string value);
    static void SetUserProperty(std::string_view key, Engine::Callback<std::string()> evaluator);
    static void SetUserProperties(const Engine::Table& properties);
    static void UpdateUserProperties();
    static void AddUserProperty(const std::string& key, const TelemetryParameters& parameters);
    static void AppendUserProperty(const std::string& key, const TelemetryParameters& parameters);

    /// Kept for callers of the older front: user properties go through SetUserProperty, and the sinks start with
    /// the telemetry module, so these do nothing.
    static void LogUserProperty(const std::string& name, const std::string& value) {}
    static void LogUserProperty(const std::string& name, const TelemetryParameters& parameters) {}
    static void InitializeServices() {}
};
