#include "engine/base/Log.h"
#include "engine/base/QuietLog.h"

#include <cstdio>
#include <map>
#include <mutex>

#include "engine/base/TypeName.h"

namespace Engine::Log {
namespace {

struct State {
    std::recursive_mutex mutex;
    std::map<int, std::function<void(LogLevel, std::string_view)>> listeners;
    int lastId = 0;
    LogLevel consoleLevel = LogLevel::Info;
    bool isConsoleEnabled = true;
    bool isNotifying = false;
};

thread_local int quietDepth = 0;

// Never destroyed, so that the destructors of other statics may still log.
State& GetState() {
    static State* state = new State;
    return *state;
}

std::string_view Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        case LogLevel::Exception: return "exception: ";
    }
    return "";
}

void Print(LogLevel level, std::string_view message) {
    const std::string line = fmt::format("{}{}\n", Prefix(level), message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
    if (quietDepth > 0) return;
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    if (state.isConsoleEnabled && level >= state.consoleLevel) Print(level, message);
    if (state.isNotifying) return;

    state.isNotifying = true;
    for (const auto& [id, listener] : std::map(state.listeners)) {
        try {
            if (state.listeners.contains(id)) listener(level, message);
        } catch (const std::exception& exception) {
            Print(LogLevel::Exception, exception.what());
        }
    }
    state.isNotifying = false;
}

void Info(std::string_view message) {
    Write(LogLevel::Info, message);
}

void Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}

void Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Exception(const std::exception& exception) {
    Write(LogLevel::Exception, fmt::format("{}: {}", TypeName(typeid(exception)), exception.what()));
}

int AddListener(std::function<void(LogLevel, std::string_view)> listener) {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    state.listeners.emplace(++state.lastId, std::move(listener));
    return state.lastId;
}

void RemoveListener(int id) {
    const std::lock_guard lock(GetState().mutex);
    GetState().listeners.erase(id);
}

QuietScope::QuietScope() {
    ++quietDepth;
}

QuietScope::~QuietScope() {
    --quietDepth;
}

void SetConsoleLevel(LogLevel level) {
    const std::lock_guard lock(GetState().mutex);
    GetState().consoleLevel = level;
}

void SetConsoleEnabled(bool isEnabled) {
    const std::lock_guard lock(GetState().mutex);
    GetState().isConsoleEnabled = isEnabled;
}

}  // namespace Engine::Log
