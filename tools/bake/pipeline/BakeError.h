#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Bake {

/// A fault in a source. It reads "file:line: message", the form that editors can jump to.
class BakeError : public std::runtime_error {
public:
    BakeError(const std::filesystem::path& file, int line, const std::string& message)
        : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + message) {}
    BakeError(const std::filesystem::path& file, const std::string& message)
        : std::runtime_error(file.string() + ": " + message) {}
};

}  // namespace Bake
