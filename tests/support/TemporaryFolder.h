#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

/// A new empty folder, removed with all in it when this goes.
class TemporaryFolder {
public:
    TemporaryFolder() : m_Path(std::filesystem::temp_directory_path() / "velkar-XXXXXX") {
        if (!mkdtemp(m_Path.data())) throw std::runtime_error("No temporary folder could be made.");
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }

    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};
