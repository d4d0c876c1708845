#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A 128-bit identifier; all zeros by default.
struct Guid {
    std::array<std::uint8_t, 16> bytes{};

    /// Random (version 4) and unguessable, except on a platform with a fixed seed, where runs must repeat.
    static Guid NewGuid();
    /// Takes 32 hexadecimal digits, with or without hyphens and braces.
    static std::optional<Guid> TryParse(std::string_view text);

    /// Lower case, in groups of 8-4-4-4-12; the format "N" leaves the hyphens out.
    std::string ToString(std::string_view format = "D") const;

    auto operator<=>(const Guid&) const = default;
};

}  // namespace Engine
