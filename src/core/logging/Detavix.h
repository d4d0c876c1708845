#pragma once

#include "engine/base/Event.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"

/// The logging front. Only the message reaches the engine's log; the tags (separated by blanks, commas or semicolons)
/// go to the sinks with it. Formats take "{0}" holes. Main thread only.
class Detavix {
public:
    using DetavixLog = Engine::Action<const std::vector<std::string>&, std::string_view, const std::string&>;

    static constexpr std::string_view DEFAULT_TAG = "DEFAULT";

    static void Log(std::string_view message) { Log(DEFAULT_TAG, message); }
    static void Log(std::string_view tags, std::string_view message);
    static void LogWarning(std::string_view message) { LogWarning(DEFAULT_TAG, message); }
    static void LogWarning(std::string_view tags, std::string_view message);
    static void LogError(std::string_view message) { LogError(DEFAULT_TAG, message); }
    static void LogError(std::string_view tags, std::string_view message);
    static void LogException(std::string_view message) { LogException(DEFAULT_TAG, message); }
    static void LogException(std::string_view tags, std::string_view message);
    static void LogException(const std::exception& exception) { LogException(DEFAULT_TAG, exception); }
    static void LogException(std::string_view tags, const std::exception& exception);

    template <class... Args>
    static void LogFormat(std::string_view tags, std::string_view format, const Args&... parameters) {
        Log(tags, Engine::Format(format, parameters...));
    }
    template <class... Args>
    static void LogWarningFormat(std::string_view tags, std::string_view format, const Args&... parameters) {
        LogWarning(tags, Engine::Format(format, parameters...));
    }
    template <class... Args>
    static void LogErrorFormat(std::string_view tags, std::string_view format, const Args&... parameters) {
        LogError(tags, Engine::Format(format, parameters...));
    }
    template <class... Args>
    static void LogExceptionFormat(std::string_view tags, std::string_view format, const Args&... parameters) {
        LogException(tags, Engine::Format(format, parameters...));
    }

    /// A sink receives the tags, the message and the stack trace. Adding one twice subscribes it once.
    static void AddDetavixLogger(const DetavixLog& sink);
    static void RemoveDetavixLogger(const DetavixLog& sink);

    static std::vector<std::string> SplitTags(std::string_view tags);
    /// "A,B,"
    static std::string JoinTags(const std::vector<std::string>& tags);
    static bool ContainsAnyTag(const std::vector<std::string>& tags, const std::vector<std::string>& wanted);
};
