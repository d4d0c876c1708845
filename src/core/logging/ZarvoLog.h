/*
 * Puts a tag filter in front of Detavix, with the same set of calls. Each call without tags takes
 * DEFAULT_TAG and goes on to its tagged overload, where IsEnabled decides. Messages and warnings
 * that pass go to Detavix and its sinks, whereas exceptions go to the engine's log alone.
 */
#pragma once

#include "core/logging/Detavix.h"

namespace TavixStudios::Velkar::Utilities {

/// The game's chatty log. A call is dropped unless each of its tags is switched on in the table in ZarvoLog.cpp.
class ZarvoLog {
public:
    // Shared with Detavix, so untagged calls depend on this tag's entry in the table.
    static constexpr std::string_view DEFAULT_TAG = Detavix::DEFAULT_TAG;

    static bool IsEnabled(std::string_view tags);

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

    // The tags are tested before the text is formatted, so a dropped call costs no formatting; its
    // arguments are still evaluated by the caller.
    template <class... Args>
    static void LogFormat(std::string_view tags, std::string_view format, const Args&... parameters) {
        if (IsEnabled(tags)) Detavix::LogFormat(tags, format, parameters...);
    }
    template <class... Args>
    static void LogWarningFormat(std::string_view tags, std::string_view format, const Args&... parameters) {
        if (IsEnabled(tags)) Detavix::LogWarningFormat(tags, format, parameters...);
    }
    template <class... Args>
    static void LogErrorFormat(std::string_view tags, std::string_view format, const Args&... parameters) {
        if (IsEnabled(tags)) Detavix::LogErrorFormat(tags, format, parameters...);
    }
    // Goes through this class's own LogException, unlike the other formatted calls, so the tags
    // are tested a second time there and the sinks are not told.
    template <class... Args>
    static void LogExceptionFormat(std::string_view tags, std::string_view format, const Args&... parameters) {
        if (IsEnabled(tags)) LogException(tags, Engine::Format(format, parameters...));
    }
};

}  // namespace TavixStudios::Velkar::Utilities
