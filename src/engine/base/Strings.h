#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/EnumNames.h"

namespace Engine {

enum class StringComparison {
    CurrentCulture,
    CurrentCultureIgnoreCase,
    InvariantCulture,
    InvariantCultureIgnoreCase,
    Ordinal,
    OrdinalIgnoreCase
};
ENGINE_ENUM(StringComparison, CurrentCulture, CurrentCultureIgnoreCase, InvariantCulture, InvariantCultureIgnoreCase,
            Ordinal, OrdinalIgnoreCase);

/// Texts are UTF-8, and positions are in bytes. A malformed sequence reads as U+FFFD.
namespace Strings {

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);
std::u32string ToUtf32(std::string_view text);
std::string FromUtf32(std::u32string_view text);
/// Reads the code point at `position` and moves past it.
char32_t NextCodePoint(std::string_view text, std::size_t& position);
void AppendCodePoint(std::string& text, char32_t codePoint);
int CodePointCount(std::string_view text);
int Utf16Length(std::string_view text);
bool IsValidUtf8(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);
/// Between UTF-8 and a character set such as "ISO-8859-1" or "UTF-16LE". An unknown one throws ArgumentException.
std::string Decode(std::string_view bytes, std::string_view charset);
std::string Encode(std::string_view text, std::string_view charset);

bool IsWhiteSpace(char32_t codePoint);
bool IsLetter(char32_t codePoint);
bool IsDigit(char32_t codePoint);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

/// Character by character and the same in every culture, so "ß" stays.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Takes off Unicode white space. The view points into the argument.
std::string_view TrimView(std::string_view text);
std::string Trim(std::string_view text);
/// These take off any of the given ASCII characters.
std::string Trim(std::string_view text, std::string_view characters);
std::string TrimStart(std::string_view text, std::string_view characters = " \t\r\n");
std::string TrimEnd(std::string_view text, std::string_view characters = " \t\r\n");

/// The width is in characters.
std::string PadLeft(std::string_view text, int width, char padding = ' ');
std::string PadRight(std::string_view text, int width, char padding = ' ');

enum class Empty { Keep, Remove };

/// An empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator, Empty empty = Empty::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator, Empty empty = Empty::Keep);
/// At each of the given ASCII characters.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, Empty empty = Empty::Keep);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
/// Every occurrence, left to right. An empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// -1, 0 or 1. The ordinal modes order by UTF-16 code unit.
int Compare(std::string_view a, std::string_view b, StringComparison comparison = StringComparison::CurrentCulture);
bool Equals(std::string_view a, std::string_view b, StringComparison comparison);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Searches match character for character in every mode; only the treatment of case differs. -1 when absent.
int IndexOf(std::string_view text, std::string_view part, StringComparison comparison = StringComparison::Ordinal);
bool Contains(std::string_view text, std::string_view part, StringComparison comparison = StringComparison::Ordinal);
bool StartsWith(std::string_view text, std::string_view part, StringComparison comparison);
bool EndsWith(std::string_view text, std::string_view part, StringComparison comparison);

}  // namespace Strings
}  // namespace Engine
