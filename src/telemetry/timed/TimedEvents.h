#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Value.h"

/// How long one named event has run: unscaled frame time, counted while it runs.
class TelemetryTimer final : public Engine::Tracked {
public:
    static constexpr std::string_view SERIALIZED_NAME_KEY = "EVENT_NAME";
    static constexpr std::string_view SERIALIZED_TIME_KEY = "ACCUMULATED_TIME";
    static constexpr std::string_view SERIALIZED_PARAMETERS_KEY = "PARAMETERS_JSON";
    static constexpr std::string_view SERIALIZED_ID_KEY = "EVENT_ID";
    static constexpr std::string_view PARAMETERS_STRING_DELIMITER = "; ";
    static constexpr std::string_view SAVE_MANAGER_KEY_FORMAT = "TELEMETRY_TIMER_{0}";

    TelemetryTimer() = default;
    TelemetryTimer(std::string eventName, std::string parametersJson)
        : m_EventName(std::move(eventName)), m_ParametersJson(std::move(parametersJson)) {}

    void Start(bool reset = false);
    void Stop() { m_IsStarted = false; }
    void Reset();
    /// A frame longer than a second is not counted, and is reported.
    void Update();

    Engine::Table ToHashtable() const;
    void FromHashtable(const Engine::Table* table);
    std::map<std::string, std::string> ParametersDictionary() const;
    /// "key: value; key: value", by key, without the event's id.
    std::string ParametersString() const;

    bool IsStarted() const { return m_IsStarted; }
    bool IsHandlingPauseManager() const { return m_IsHandlingPauseManager; }
    void SetIsHandlingPauseManager(bool isHandling) { m_IsHandlingPauseManager = isHandling; }
    float AccumulatedTime() const { return m_AccumulatedTime; }
    const std::string& EventId() const { return m_EventId; }
    void SetEventId(std::string id) { m_EventId = std::move(id); }
    const std::string& EventName() const { return m_EventName; }
    const std::string& ParametersJson() const { return m_ParametersJson; }

private:
    bool m_IsHandlingPauseManager = false;
    bool m_IsStarted = false;
    float m_AccumulatedTime = 0.0f;
    std::string m_EventId;
    std::string m_EventName;
    std::string m_ParametersJson;
};

/// Appends each ended timer as a line of a CSV file in the data folder.
class TimedEventsLogger {
public:
    static constexpr std::string_view LOG_FILE_EXTENSION = ".csv";
    /// Date (yyyy/MM/dd), time (hh:mm:ss), name, seconds, id and parameters.
    static constexpr std::string_view LOG_LINE_FORMAT = "\"{0}\",\"{1}\",\"{2}\",\"{3}\",\"{4}\",\"{5}\"";

    explicit TimedEventsLogger(std::string_view fileName);

    /// Date, time, name, seconds, id and parameters, each in double quotes, whose own quotes are doubled.
    static std::string FormatLine(const TelemetryTimer& timer, Engine::DateTime now);

    void LogEvent(const TelemetryTimer& timer);
    void DeleteLogFile();
    bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool isEnabled) { m_IsEnabled = isEnabled; }
    int MaxLogLineCount() const { return m_MaxLogLineCount; }
    void SetMaxLogLineCount(int count) { m_MaxLogLineCount = count; }
    std::string LogFilePath() const;

private:
    bool m_IsEnabled = true;
    int m_MaxLogLineCount = 0;
    std::string m_LogFileName;
};

/// Times named events across frames, pauses and launches: the timers are saved every few seconds with a digest, found
/// again at the next start, and written to the CSV log when they end, pass a threshold, or are found saved.
class TimedEventsManager final : public Engine::Tracked {
public:
    /// By event name, in the order the timers came.
    using TimerMap = Engine::OrderedMap<std::string, std::shared_ptr<TelemetryTimer>>;

    static constexpr std::string_view DEBUG_TAG = "TimedEventsManager";
    static constexpr std::string_view EVENT_ID_PARAMETER_KEY = "EVENT_ID";
    static constexpr std::string_view DEFAULT_SAVE_MANAGER_KEY = "TimedTelemetryEvents";
    static constexpr float DEFAULT_AUTO_SAVE_INTERVAL = 5.0f;
    /// Put in front of the saved timers for their digest.
    static constexpr std::string_view TimerValidationHashSalt = "Velkar.TimedEvents.7c1e";

    explicit TimedEventsManager(std::string saveManagerKey = std::string(DEFAULT_SAVE_MANAGER_KEY));
    ~TimedEventsManager() override;

    void StartTimedEvent(const std::string& name, Engine::Table parameters = {});
    void EndTimedEvent(const std::string& name, const Engine::Table& parameters = {});
    void RemoveTimedEvent(const std::string& name);
    void FlushTimedEvent(const std::string& name);
    void FlushSavedTimers();
    void ClearTimers();
    void SaveTimers(const std::string& key, const TimerMap& timers);
    TimerMap LoadTimers(const std::string& key);

    Engine::Event<const TelemetryTimer&> OnEventEnded;
    Engine::Event<> OnLoadValidationFailed;

    std::string TimerValidationHashKey() const { return m_SaveManagerKey + ".Digest"; }
    const std::string& SessionId() const { return m_SessionId; }
    TimedEventsLogger& Logger() { return m_Logger; }
    const TelemetryTimer* Timer(const std::string& name) const;
    const TimerMap& EventTimers() const { return m_EventTimers; }
    const std::string& SaveManagerKey() const { return m_SaveManagerKey; }
    Engine::DateTime InitializationTime() const { return m_InitializationTime; }
    bool IsInitialized() const { return m_IsInitialized; }
    int EventCount() const { return m_EventCount; }
    float AutoFlushTimer() const { return m_AutoFlushTimer; }
    float AutoSaveTimer() const { return m_AutoSaveTimer; }

    bool IsDebugEnabled = false;
    bool IsLoggingEnabled() const { return m_IsLoggingEnabled; }
    void SetLoggingEnabled(bool isEnabled);
    bool IsHandlingPauseManager = false;
    bool IsPaused = false;
    bool ShouldFlushOnInitialization = true;
    float AutoFlushInterval = 0.0f;
    float AutoSaveInterval = DEFAULT_AUTO_SAVE_INTERVAL;
    float FlushThreshold = 0.0f;

private:
    void Update();
    bool IsReady(std::string_view name) const;
    void Debug(std::string_view text) const;
    static std::string Describe(const TelemetryTimer& timer);
    static std::string ParameterText(const Engine::Table& parameters);

    Engine::DateTime m_InitializationTime;
    TimedEventsLogger m_Logger;
    TimerMap m_EventTimers;
    std::vector<std::shared_ptr<TelemetryTimer>> m_ThresholdedTimers;
    bool m_IsLoggingEnabled = true;
    bool m_IsInitialized = false;
    float m_AutoFlushTimer = 0.0f;
    float m_AutoSaveTimer = 0.0f;
    int m_EventCount = 0;
    std::string m_SaveManagerKey;
    std::string m_SessionId;
};
