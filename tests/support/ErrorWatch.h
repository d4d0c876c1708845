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

    std::vector<std::string> Unexpected() const;
    std::vector<std::string> Missing() const;
    bool HasWarned(std::string_view text) const;

private:
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Allowed;
    std::vector<std::string> m_Expected;
    std::vector<std::string> m_Errors;
    std::vector<std::string> m_Warnings;
    int m_ListenerId;
};
