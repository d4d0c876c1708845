/*
 * Escapes bytes in the URL and quoted-printable styles and reads them back, with one Encode and
 * one Decode loop that both styles share by passing their own escape character, space sign and
 * forbidden set. The text functions convert through the named character set and leave the rest to
 * the Bytes functions. Each forbidden set holds its style's escape character and space sign, so
 * literal ones are escaped and decoding gives back the same bytes.
 */
#include "core/web/WWWTranscoder.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace Compatibility::WWWTranscoder {
namespace {

// Besides the characters for hex digits, the raw values 0 to 15 count as themselves; -1 marks the
// rest.
int DigitValue(unsigned char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit < 16) return digit;
    return -1;
}

/// Every character beyond ASCII becomes "?", as text read as ASCII does.
std::string AsciiBytes(std::string_view text) {
    std::string bytes;
    std::size_t position = 0;
    while (position < text.size()) {
        const char32_t codePoint = Engine::Strings::NextCodePoint(text, position);
        bytes += codePoint < 128 ? static_cast<char>(codePoint) : '?';
    }
    return bytes;
}

}  // namespace

// "41" gives 4 * 16 + 1 = 65, the letter A. A single digit counts alone, and empty input gives the
// zero byte.
char Hex2Byte(std::string_view digits) {
    int value = 0;
    for (const char digit : digits.substr(0, 2)) {
        const int each = DigitValue(static_cast<unsigned char>(digit));
        if (each < 0) return '?';
        value = value * 16 + each;
    }
    return static_cast<char>(value);
}

std::string Encode(std::string_view input, char escapeChar, char space, std::string_view forbidden, bool uppercase) {
    const std::string_view hex = uppercase ? ucHexChars : lcHexChars;
    std::string output;
    output.reserve(input.size());
    for (const char c : input) {
        // A plain char may be signed, and a negative value would break the shift that picks the
        // hex digits.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == ' ') {
            output += space;
        } else if (byte < 32 || byte > 126 || forbidden.find(c) != std::string_view::npos) {
            output += escapeChar;
            output += hex[byte >> 4];
            output += hex[byte & 15];
        } else {
            output += c;
        }
    }
    return output;
}

std::string Decode(std::string_view input, char escapeChar, char space) {
    std::string output;
    output.reserve(input.size());
    for (std::size_t i = 0; i < input.size(); ++i) {
        const char c = input[i];
        if (c == space) {
            output += ' ';
        } else if (c == escapeChar && i + 2 < input.size()) {
            // Both characters are used up even when they are no digits, so "%zz" becomes a single
            // "?". An escape character with fewer than two characters after it is copied as it
            // stands.
            output += Hex2Byte(input.substr(i + 1, 2));
            i += 2;
        } else {
            output += c;
        }
    }
    return output;
}

std::string URLEncode(std::string_view text, std::string_view encoding) {
    return URLEncodeBytes(Engine::Strings::Encode(text, encoding));
}

std::string URLEncodeBytes(std::string_view bytes) {
    return Encode(bytes, urlEscapeChar, urlSpace, urlForbidden, false);
}

std::string QPEncode(std::string_view text, std::string_view encoding) {
    return QPEncodeBytes(Engine::Strings::Encode(text, encoding));
}

std::string QPEncodeBytes(std::string_view bytes) {
    return Encode(bytes, qpEscapeChar, qpSpace, qpForbidden, true);
}

std::string URLDecode(std::string_view text, std::string_view encoding) {
    return Engine::Strings::Decode(URLDecodeBytes(AsciiBytes(text)), encoding);
}

std::string URLDecodeBytes(std::string_view bytes) {
    return Decode(bytes, urlEscapeChar, urlSpace);
}

std::string QPDecode(std::string_view text, std::string_view encoding) {
    return Engine::Strings::Decode(QPDecodeBytes(AsciiBytes(text)), encoding);
}

std::string QPDecodeBytes(std::string_view bytes) {
    return Decode(bytes, qpEscapeChar, qpSpace);
}

bool SevenBitClean(std::string_view text, std::string_view encoding) {
    return SevenBitCleanBytes(Engine::Strings::Encode(text, encoding));
}

bool SevenBitCleanBytes(std::string_view bytes) {
    // Works whether char is signed or not: a byte from 128 up is either negative or above 126.
    // Empty input counts as clean.
    return std::ranges::all_of(bytes, [](char c) { return c >= 32 && c <= 126; });
}

}  // namespace Compatibility::WWWTranscoder
