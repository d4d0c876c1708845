#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// An absolute address in canonical form: scheme and host in lower case, no default port, no "." or ".." segments,
/// and everything escaped that must be.
struct Uri {
    std::string scheme;
    std::string userInfo;
    std::optional<std::string> host;  // none for an address without "//", such as "mailto:x"
    std::optional<int> port;
    std::string path;
    std::string query;     // without its "?"
    std::string fragment;  // without its "#"

    static std::optional<Uri> TryParse(std::string_view text);
    /// Throws FormatException where TryParse gives nothing.
    static Uri Parse(std::string_view text);
    /// True when the text parses and needs no escaping.
    static bool IsWellFormed(std::string_view text);

    /// Percent-encodes all but RFC 3986's unreserved characters.
    static std::string EscapeDataString(std::string_view text);
    /// A "%" that two hexadecimal digits do not follow stays, and so does "+".
    static std::string UnescapeDataString(std::string_view text);

    std::string ToString() const;

    bool operator==(const Uri&) const = default;
};

}  // namespace Engine
