/*
 * Parses absolute addresses into canonical parts, writes them back, and escapes and unescapes
 * text. TryParse splits the text with one pattern, escapes the parts, and hands what follows "//"
 * to ReadAuthority, which fills in user info, host and port or refuses them. Parse and
 * IsWellFormed build on TryParse. Escape serves both whole addresses and single data strings, and
 * its flag decides whether delimiters survive.
 */
#include "engine/base/formats/Uri.h"

#include <charconv>

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/base/formats/Regex.h"

namespace Engine {
namespace {

constexpr std::string_view kReserved = ":/?#[]@!$&'()*+,;=";

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

/// The byte that an escape at the start of the text stands for.
std::optional<char> LeadingEscape(std::string_view text) {
    unsigned char byte = 0;
    if (text.size() < 3 || text[0] != '%') return std::nullopt;
    // Both digits must be read, so the end of the parse is compared: "%4G" stops after the 4 and
    // is no escape.
    if (std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr != text.data() + 3) return std::nullopt;
    return static_cast<char>(byte);
}

/// With `isAddress`, delimiters and existing escapes are left alone.
std::string Escape(std::string_view text, bool isAddress) {
    std::string result;
    for (; !text.empty(); text.remove_prefix(1)) {
        const char c = text.front();
        // In an address "%20" stays, while the lone sign in "5%" becomes "%25"; escaping the
        // result again changes nothing.
        if (IsUnreserved(c) || (isAddress && (kReserved.find(c) != std::string_view::npos || LeadingEscape(text)))) {
            result += c;
        } else {
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return result;
}

std::string WithoutDotSegments(std::string_view path) {
    const std::vector<std::string> segments = Strings::Split(path.substr(path.empty() ? 0 : 1), '/');
    std::vector<std::string> kept;
    for (const std::string& segment : segments) {
        // A ".." with nothing left to remove is dropped, so the path cannot climb above its root:
        // "/../a" gives "/a".
        if (segment == ".." && !kept.empty()) kept.pop_back();
        if (segment != "." && segment != "..") {
            kept.push_back(segment);
        } else if (&segment == &segments.back()) {
            // A dot segment at the end leaves an empty one behind, which keeps the closing slash:
            // "/a/b/.." gives "/a/".
            kept.emplace_back();
        }
    }
    return "/" + Strings::Join(kept, "/");
}

bool ReadAuthority(std::string_view authority, Uri& uri) {
    static const Regex pattern(R"(^(?:([^@]*)@)?(\[[0-9A-Fa-f:.]+\]|[\w.~-]*)(?::([0-9]{0,5}))?$)");
    const auto match = pattern.Find(authority);
    if (!match) return false;
    uri.userInfo = Escape(match->Group(1), true);
    uri.host = Strings::ToLower(match->Group(2));
    uri.port = TryParse<int>(match->Group(3));
    if ((uri.scheme == "http" && uri.port == 80) || (uri.scheme == "https" && uri.port == 443)) uri.port.reset();
    // The pattern lets five digits through, up to 99999, so the range is checked here.
    return uri.port.value_or(0) <= 0xFFFF;
}

}  // namespace

std::optional<Uri> Uri::TryParse(std::string_view text) {
    static const Regex pattern(R"((?s)^([A-Za-z][A-Za-z0-9+.-]*):(//[^/?#]*)?([^?#]*)(?:\?([^#]*))?(?:#(.*))?$)");
    const auto match = pattern.Find(Strings::TrimView(text));
    if (!match) return std::nullopt;

    Uri uri{.scheme = Strings::ToLower(match->Group(1)),
            .path = Escape(match->Group(3), true),
            .query = Escape(match->Group(4), true),
            .fragment = Escape(match->Group(5), true)};
    if (!match->Group(2).empty()) {
        if (!ReadAuthority(match->Group(2).substr(2), uri)) return std::nullopt;
        uri.path = WithoutDotSegments(uri.path);
    }
    if ((uri.scheme == "http" || uri.scheme == "https") && uri.host.value_or("").empty()) return std::nullopt;
    return uri;
}

Uri Uri::Parse(std::string_view text) {
    if (auto uri = TryParse(text)) return std::move(*uri);
    throw FormatException(fmt::format("'{}' is not an absolute address.", text));
}

bool Uri::IsWellFormed(std::string_view text) {
    // TryParse trims the text, but the comparison sees it untrimmed, so a space at either end
    // makes this false.
    return Escape(text, true) == text && TryParse(text);
}

std::string Uri::EscapeDataString(std::string_view text) {
    return Escape(text, false);
}

std::string Uri::UnescapeDataString(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const auto escaped = LeadingEscape(text);
        result += escaped.value_or(text.front());
        // Decoded bytes are not looked at again: "%2541" gives "%41", not "A".
        text.remove_prefix(escaped ? 3 : 1);
    }
    return result;
}

std::string Uri::ToString() const {
    std::string text = scheme + ":";
    if (host) text += "//" + (userInfo.empty() ? "" : userInfo + "@") + *host;
    if (port) text += fmt::format(":{}", *port);
    text += path;
    if (!query.empty()) text += "?" + query;
    if (!fragment.empty()) text += "#" + fragment;
    return text;
}

}  // namespace Engine
