#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Two to four numbers. A missing part is -1, so 8.0 is below 8.0.0.
struct Version {
    int major = 0;
    int minor = 0;
    int build = -1;
    int revision = -1;

    static std::optional<Version> TryParse(std::string_view text);
    /// Throws FormatException where TryParse gives nothing.
    static Version Parse(std::string_view text);

    std::string ToString() const;

    auto operator<=>(const Version&) const = default;
};

}  // namespace Engine
