#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// The process's log, usable from any thread. A lone text is written as it stands; with arguments it is a fmt pattern.
namespace Log {

void Write(LogLevel level, std::string_view message);

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
/// Writes "Type: message".
void Exception(const std::exception& exception);

template <class First, class... Rest>
void Info(fmt::format_string<First, Rest...> pattern, First&& first, Rest&&... rest) {
    Info(fmt::format(pattern, std::forward<First>(first), std::forward<Rest>(rest)...));
}

template <class First, class... Rest>
void Warning(fmt::format_string<First, Rest...> pattern, First&& first, Rest&&... rest) {
    Warning(fmt::format(pattern, std::forward<First>(first), std::forward<Rest>(rest)...));
}

template <class First, class... Rest>
void Error(fmt::format_string<First, Rest...> pattern, First&& first, Rest&&... rest) {
    Error(fmt::format(pattern, std::forward<First>(first), std::forward<Rest>(rest)...));
}

/// A listener hears every line, on the thread that wrote it, except the lines that listeners write themselves.
/// Returns the number to remove it by.
int AddListener(std::function<void(LogLevel, std::string_view)> listener);
void RemoveListener(int id);

/// Lines below this level are kept off the standard error stream; listeners still hear them. Info at first.
void SetConsoleLevel(LogLevel level);
void SetConsoleEnabled(bool isEnabled);

}  // namespace Log
}  // namespace Engine
