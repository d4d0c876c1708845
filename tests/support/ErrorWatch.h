#pragma once

#include <mutex>
#include <string>
#include <vector>

/// Listens to the log for as long as it lives, and tells the errors that were announced from the others.
class ErrorWatch {
public:
    ErrorWatch();
    ~ErrorWatch();

    /// Errors that hold the text may be logged; or, when expected, must be.
    void Allow(std::string text);
    void Expect(std::string text);
    /// Any error may be logged, but no exception, as when the game is fed broken documents on purpose.
    void AllowAllButExceptions() { m_AllowsAllButExceptions = true; }

    std::vector<std::string> Unexpected() const;
    std::vector<std::string> Missing() const;
    /// Every error and exception logged, in order.
    std::vector<std::string> All() const;
    bool HasWarned(std::string_view text) const;

private:
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Allowed;
    std::vector<std::string> m_Expected;
    std::vector<std::string> m_Errors;
    std::vector<bool> m_IsException;  // for each of m_Errors
    bool m_AllowsAllButExceptions = false;
    std::vector<std::string> m_Warnings;
    int m_ListenerId;
};
