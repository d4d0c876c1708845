/*
 * Reads and writes dotted version numbers, with -1 standing for a missing part in both directions.
 */
#include "engine/base/Version.h"

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace Engine {

std::optional<Version> Version::TryParse(std::string_view text) {
    std::vector<int> parts;
    for (const std::string& piece : Strings::Split(text, '.')) {
        // A piece that is no number becomes -1, so one test rejects it along with negative
        // numbers.
        parts.push_back(Engine::TryParse<int>(piece).value_or(-1));
        if (parts.back() < 0) return std::nullopt;
    }
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    // "8.0" becomes 8, 0, -1, -1, and ToString leaves the negative parts out again.
    parts.resize(4, -1);
    return Version{parts[0], parts[1], parts[2], parts[3]};
}

Version Version::Parse(std::string_view text) {
    if (const auto version = TryParse(text)) return *version;
    throw FormatException(fmt::format("'{}' is not a version.", text));
}

std::string Version::ToString() const {
    std::string text = fmt::format("{}.{}", major, minor);
    if (build >= 0) text += fmt::format(".{}", build);
    if (revision >= 0) text += fmt::format(".{}", revision);
    return text;
}

}  // namespace Engine
