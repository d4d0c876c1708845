/*
 * Collects warnings and errors from a log listener and later sorts the errors by the texts that
 * tests announced. The listener fills the lists under a mutex, and the queries take the same
 * mutex, because messages may come from other threads. Matching is by substring and
 * case-sensitive, so a short text excuses every line that contains it.
 */
#include "support/ErrorWatch.h"

#include "engine/base/Log.h"

namespace {

bool Holds(std::string_view line, std::string_view text) {
    return line.find(text) != std::string_view::npos;
}

bool AnyHolds(const std::vector<std::string>& lines, std::string_view text) {
    return std::ranges::any_of(lines, [&](const std::string& line) { return Holds(line, text); });
}

}  // namespace

ErrorWatch::ErrorWatch() {
    // The listener captures this object, so the destructor has to remove it before the lists go.
    m_ListenerId = Engine::Log::AddListener([this](Engine::LogLevel level, std::string_view message) {
        const std::lock_guard lock(m_Mutex);
        if (level == Engine::LogLevel::Warning) m_Warnings.emplace_back(message);
        if (level < Engine::LogLevel::Error) return;
        m_Errors.emplace_back(message);
        // Pushed together with the message under one lock, so that index i means the same error in
        // both lists, as Unexpected relies on.
        m_IsException.push_back(level == Engine::LogLevel::Exception);
    });
}

ErrorWatch::~ErrorWatch() {
    Engine::Log::RemoveListener(m_ListenerId);
}

void ErrorWatch::Allow(std::string text) {
    m_Allowed.push_back(std::move(text));
}

void ErrorWatch::Expect(std::string text) {
    // An expected error is also an allowed one; otherwise it would satisfy Missing and still be
    // reported by Unexpected.
    Allow(text);
    m_Expected.push_back(std::move(text));
}

std::vector<std::string> ErrorWatch::Unexpected() const {
    const std::lock_guard lock(m_Mutex);
    std::vector<std::string> unexpected;
    for (size_t i = 0; i < m_Errors.size(); ++i) {
        const std::string& error = m_Errors[i];
        const auto excuses = [&](const std::string& text) { return Holds(error, text); };
        // With the blanket permission, only exceptions go on to be checked against the allowed
        // texts.
        if (m_AllowsAllButExceptions && !m_IsException[i]) continue;
        if (std::ranges::none_of(m_Allowed, excuses)) unexpected.push_back(error);
    }
    return unexpected;
}

std::vector<std::string> ErrorWatch::Missing() const {
    const std::lock_guard lock(m_Mutex);
    std::vector<std::string> missing = m_Expected;
    // What stays is the announced texts that no error holds. One error can satisfy several of
    // them, and repeats of a text need no repeated error.
    std::erase_if(missing, [this](const std::string& text) { return AnyHolds(m_Errors, text); });
    return missing;
}

std::vector<std::string> ErrorWatch::All() const {
    const std::lock_guard lock(m_Mutex);
    return m_Errors;
}

bool ErrorWatch::HasWarned(std::string_view text) const {
    const std::lock_guard lock(m_Mutex);
    return AnyHolds(m_Warnings, text);
}
