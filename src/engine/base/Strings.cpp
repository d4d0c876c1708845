/*
 * Works on UTF-8 text by decoding it to code points, handling those, and encoding them again.
 * NextCodePoint and AppendCodePoint are the two ends of that path, and both put U+FFFD in place of
 * what is malformed. Case mapping, UTF-16 conversion and white space trimming are built on them,
 * while splitting and case-sensitive searching stay on bytes. Culture is consulted only by
 * Compare, and by Equals through it.
 */
#include "engine/base/Strings.h"

#include <algorithm>

#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include "engine/base/Culture.h"
#include "engine/base/Exceptions.h"

namespace Engine::Strings {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IgnoresCase(StringComparison comparison) {
    using enum StringComparison;
    return comparison == CurrentCultureIgnoreCase || comparison == InvariantCultureIgnoreCase ||
           comparison == OrdinalIgnoreCase;
}

// Maps one code point to exactly one, so the count of characters stays the same even where the
// count of bytes does not. IndexOf relies on this.
std::string MapCodePoints(std::string_view text, UChar32 (*map)(UChar32)) {
    std::string result;
    for (std::size_t position = 0; position < text.size();) AppendCodePoint(result, map(NextCodePoint(text, position)));
    return result;
}

std::string Fold(std::string_view text, StringComparison comparison) {
    return IgnoresCase(comparison) ? ToUpper(text) : std::string(text);
}

// `find` gets the text that is left and returns an offset into it, or npos for the last piece.
// "a,,b" gives "a", "", "b", or just "a", "b" with Empty::Remove; a separator at the very end
// leaves one more empty piece.
template <class Find>
std::vector<std::string> SplitWhere(std::string_view text, std::size_t separatorSize, Empty empty, Find find) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t end = find(text);
        const std::string_view piece = text.substr(0, end);
        if (!piece.empty() || empty == Empty::Keep) pieces.emplace_back(piece);
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + separatorSize);
    }
}

std::string Convert(std::string_view bytes, const std::string& from, const std::string& to) {
    // No character set takes more than four bytes for what another says in one, beside a byte order mark.
    std::string result(bytes.size() * 4 + 8, '\0');
    UErrorCode status = U_ZERO_ERROR;
    // An empty view may hold a null pointer, which ICU rejects as an argument, hence the "".
    const int size = ucnv_convert(to.c_str(), from.c_str(), result.data(), static_cast<int>(result.size()),
                                  bytes.empty() ? "" : bytes.data(), static_cast<int>(bytes.size()), &status);
    // Warnings, such as a missing terminator when the buffer is exactly full, do not count as
    // failures. Characters that the target set lacks are substituted by ICU and do not throw
    // either.
    if (U_FAILURE(status))
        throw ArgumentException(fmt::format("Cannot convert from '{}' to '{}'.", from, to), "charset");
    result.resize(size);
    return result;
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    for (const char32_t codePoint : ToUtf32(text)) {
        if (U_IS_BMP(codePoint)) {
            result += static_cast<char16_t>(codePoint);
        } else {
            // Code points beyond U+FFFF take a surrogate pair: U+1F600 becomes D83D DE00.
            result += {U16_LEAD(codePoint), U16_TRAIL(codePoint)};
        }
    }
    return result;
}

std::string FromUtf16(std::u16string_view text) {
    std::string result;
    for (std::size_t position = 0; position < text.size();) {
        UChar32 codePoint = 0;
        // Joins a surrogate pair into one code point. A lone surrogate comes through as it is, and
        // AppendCodePoint then replaces it.
        U16_NEXT(text, position, text.size(), codePoint);
        AppendCodePoint(result, codePoint);
    }
    return result;
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string result;
    for (std::size_t position = 0; position < text.size();) result += NextCodePoint(text, position);
    return result;
}

std::string FromUtf32(std::u32string_view text) {
    std::string result;
    for (const char32_t codePoint : text) AppendCodePoint(result, codePoint);
    return result;
}

// `position` must be below the text's size. It moves on by at least one byte even over malformed
// input, so loops that run until the end do finish.
char32_t NextCodePoint(std::string_view text, std::size_t& position) {
    UChar32 codePoint = 0;
    U8_NEXT_OR_FFFD(text, position, text.size(), codePoint);
    return codePoint;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    // Must come before the append below, which checks nothing: surrogates and values above
    // U+10FFFF have no valid UTF-8 form.
    if (U_IS_SURROGATE(codePoint) || codePoint > UCHAR_MAX_VALUE) codePoint = kReplacement;
    char bytes[U8_MAX_LENGTH];
    int size = 0;
    U8_APPEND_UNSAFE(bytes, size, codePoint);
    text.append(bytes, size);
}

int CodePointCount(std::string_view text) {
    return static_cast<int>(ToUtf32(text).size());
}

int Utf16Length(std::string_view text) {
    return static_cast<int>(ToUtf16(text).size());
}

bool IsValidUtf8(std::string_view text) {
    // A malformed sequence comes back as the three bytes of U+FFFD and so differs from the input,
    // while a genuine U+FFFD survives the round trip.
    return FromUtf32(ToUtf32(text)) == text;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

std::string Decode(std::string_view bytes, std::string_view charset) {
    return Convert(bytes, std::string(charset), "UTF-8");
}

std::string Encode(std::string_view text, std::string_view charset) {
    return Convert(text, "UTF-8", std::string(charset));
}

bool IsWhiteSpace(char32_t codePoint) {
    return u_isUWhiteSpace(codePoint);
}

bool IsLetter(char32_t codePoint) {
    return u_isalpha(codePoint);
}

bool IsDigit(char32_t codePoint) {
    return u_isdigit(codePoint);
}

bool IsBlank(std::string_view text) {
    return TrimView(text).empty();
}

std::string ToUpper(std::string_view text) {
    return MapCodePoints(text, u_toupper);
}

std::string ToLower(std::string_view text) {
    return MapCodePoints(text, u_tolower);
}

// Notes where the first character that is not white space starts and where the last one ends: " a
// b " gives 1 and 4. With white space alone both stay at the text's size, and the view is empty.
std::string_view TrimView(std::string_view text) {
    std::size_t first = text.size();
    std::size_t end = text.size();
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        if (IsWhiteSpace(NextCodePoint(text, position))) continue;
        first = std::min(first, start);
        end = position;
    }
    return text.substr(first, end - first);
}

std::string Trim(std::string_view text) {
    return std::string(TrimView(text));
}

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimStart(TrimEnd(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    // When every character is trimmed the search gives npos, which substr would reject by
    // throwing; the minimum turns it into an empty rest.
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    // When nothing is to be kept, npos + 1 wraps to 0 and the result is empty.
    return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

std::string PadLeft(std::string_view text, int width, char padding) {
    // A text that is already wide enough is returned whole, never cut. "é" padded to 3 gets two
    // more characters, although it takes two bytes itself.
    return std::string(std::max(0, width - CodePointCount(text)), padding).append(text);
}

std::string PadRight(std::string_view text, int width, char padding) {
    return std::string(text).append(std::max(0, width - CodePointCount(text)), padding);
}

std::vector<std::string> Split(std::string_view text, char separator, Empty empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, Empty empty) {
    return SplitWhere(text, separator.size(), empty, [separator](std::string_view rest) {
        // An empty separator would be found at offset 0 again and again without the text getting
        // shorter, so it counts as absent and the text stays one piece.
        return separator.empty() ? std::string_view::npos : rest.find(separator);
    });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, Empty empty) {
    return SplitWhere(text, 1, empty, [separators](std::string_view rest) { return rest.find_first_of(separators); });
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece that equals the first still gets its
        // separator.
        if (&piece != &pieces.front()) result += separator;
        result += piece;
    }
    return result;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Inserted text is not searched again, and matches do not overlap: replacing "aa" with "b" in
    // "aaa" gives "ba".
    return Join(Split(text, from), to);
}

int Compare(std::string_view a, std::string_view b, StringComparison comparison) {
    using enum StringComparison;
    if (comparison == Ordinal || comparison == OrdinalIgnoreCase) {
        // UTF-16 order is not byte order: U+1F600 starts with D83D and so comes before U+FF5E,
        // though its UTF-8 bytes are higher. The clamp reduces the library's result of any size to
        // its sign.
        return std::clamp(ToUtf16(Fold(a, comparison)).compare(ToUtf16(Fold(b, comparison))), -1, 1);
    }
    const bool isCurrent = comparison == CurrentCulture || comparison == CurrentCultureIgnoreCase;
    return (isCurrent ? Culture::Current() : Culture::Invariant()).Compare(a, b, IgnoresCase(comparison));
}

bool Equals(std::string_view a, std::string_view b, StringComparison comparison) {
    // Ordinal equality is settled by the bytes alone; in the other modes different bytes can still
    // be equal.
    return a == b || (comparison != StringComparison::Ordinal && Compare(a, b, comparison) == 0);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    std::size_t inA = 0;
    std::size_t inB = 0;
    while (inA < a.size() && inB < b.size()) {
        // Each text has its own position because the two cases of a letter can differ in size: "ı"
        // takes two bytes, its capital "I" one.
        if (u_toupper(NextCodePoint(a, inA)) != u_toupper(NextCodePoint(b, inB))) return false;
    }
    return inA == a.size() && inB == b.size();
}

int IndexOf(std::string_view text, std::string_view part, StringComparison comparison) {
    // Valid UTF-8 never matches in the middle of a character, so a byte search is enough. The cast
    // turns npos into -1.
    if (!IgnoresCase(comparison)) return static_cast<int>(text.find(part));

    // Changing case can change a character's size in bytes, so the match is counted in characters.
    std::size_t characters = ToUtf32(ToUpper(text)).find(ToUtf32(ToUpper(part)));
    if (characters == std::u32string::npos) return -1;
    std::size_t position = 0;
    // Walks the original text, since offsets in the upper-case copy may not fit it. Looking for
    // "X" in "ıx" finds character 1, which is byte 2 here.
    for (; characters > 0; --characters) NextCodePoint(text, position);
    return static_cast<int>(position);
}

bool Contains(std::string_view text, std::string_view part, StringComparison comparison) {
    return IndexOf(text, part, comparison) >= 0;
}

bool StartsWith(std::string_view text, std::string_view part, StringComparison comparison) {
    return Fold(text, comparison).starts_with(Fold(part, comparison));
}

bool EndsWith(std::string_view text, std::string_view part, StringComparison comparison) {
    return Fold(text, comparison).ends_with(Fold(part, comparison));
}

}  // namespace Engine::Strings
