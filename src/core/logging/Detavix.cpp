/*
 * Sends each message to the engine's log first and then, with its split tags and a stack trace, to
 * the subscribed sinks. The sinks are held in application state, so one set serves all callers.
 * Logging only looks that state up and does without it when there is none.
 */
#include "core/logging/Detavix.h"

#include <execinfo.h>

#include "engine/base/AppState.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Strings.h"

namespace {

struct Sinks {
    Engine::Event<const std::vector<std::string>&, std::string_view, const std::string&> DetavixLogger;
};

// Holds at most 64 frames. backtrace_symbols returns a single allocated block, so one free
// releases all the lines; if it returns null, the loop is skipped and the trace is empty.
std::string StackTrace() {
    std::array<void*, 64> frames;
    const int count = backtrace(frames.data(), frames.size());
    const std::unique_ptr<char*, decltype(&std::free)> lines(backtrace_symbols(frames.data(), count), &std::free);
    std::string trace;
    for (int i = 0; lines && i < count; ++i) trace += std::string(lines.get()[i]) + "\n";
    return trace;
}

// The handlers are checked first, so tags are split and a stack trace is built only when someone
// listens.
void TellSinks(std::string_view tags, std::string_view message) {
    const Sinks* sinks = Engine::FindAppState<Sinks>();
    if (sinks && sinks->DetavixLogger.HasHandlers())
        sinks->DetavixLogger(Detavix::SplitTags(tags), message, StackTrace());
}

}  // namespace

void Detavix::Log(std::string_view tags, std::string_view message) {
    Engine::Log::Info(message);
    TellSinks(tags, message);
}

void Detavix::LogWarning(std::string_view tags, std::string_view message) {
    Engine::Log::Warning(message);
    TellSinks(tags, message);
}

void Detavix::LogError(std::string_view tags, std::string_view message) {
    Engine::Log::Error(message);
    TellSinks(tags, message);
}

void Detavix::LogException(std::string_view tags, std::string_view message) {
    LogException(tags, Engine::Exception(message));
}

void Detavix::LogException(std::string_view tags, const std::exception& exception) {
    Engine::Log::Exception(exception);
    TellSinks(tags, exception.what());
}

void Detavix::AddDetavixLogger(const DetavixLog& sink) {
    // Removing first keeps a sink that is added again from being called twice for one message.
    RemoveDetavixLogger(sink);
    Engine::AppState<Sinks>().DetavixLogger.Add(sink);
}

void Detavix::RemoveDetavixLogger(const DetavixLog& sink) {
    Engine::AppState<Sinks>().DetavixLogger.Remove(sink);
}

// Erasing the empty pieces lets separators stand side by side: "A, B;" gives "A" and "B".
std::vector<std::string> Detavix::SplitTags(std::string_view tags) {
    std::vector<std::string> pieces = Engine::Strings::SplitAny(tags, " ,;");
    for (std::string& piece : pieces) piece = Engine::Strings::Trim(piece);
    std::erase(pieces, "");
    return pieces;
}

std::string Detavix::JoinTags(const std::vector<std::string>& tags) {
    std::string joined;
    for (const std::string& tag : tags) {
        if (!Engine::Strings::IsBlank(tag)) joined += Engine::Strings::Trim(tag) + ",";
    }
    return joined;
}

// Tags must match exactly, case included; an empty list on either side gives false.
bool Detavix::ContainsAnyTag(const std::vector<std::string>& tags, const std::vector<std::string>& wanted) {
    return std::ranges::find_first_of(tags, wanted) != tags.end();
}
