#pragma once

#include <string>
#include <string_view>

namespace Compatibility {

/// Percent escaping for URLs and the quoted-printable style of escaping. Bytes stay bytes in a std::string; a text
/// is first turned into the bytes of its character set.
namespace WWWTranscoder {

inline constexpr std::string_view ucHexChars = "0123456789ABCDEF";
inline constexpr std::string_view lcHexChars = "0123456789abcdef";
inline constexpr char urlEscapeChar = '%';
inline constexpr char urlSpace = '+';
inline constexpr std::string_view urlForbidden = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
inline constexpr char qpEscapeChar = '=';
inline constexpr char qpSpace = '_';
inline constexpr std::string_view qpForbidden = "&;=?\"'%+_";

/// The byte that two hex digits spell; "?" when either is no digit.
char Hex2Byte(std::string_view digits);
std::string Encode(std::string_view input, char escapeChar, char space, std::string_view forbidden, bool uppercase);
std::string Decode(std::string_view input, char escapeChar, char space);

/// The text's bytes in `encoding` (a character set name), escaped with lower-case hex.
std::string URLEncode(std::string_view text, std::string_view encoding = "UTF-8");
std::string URLEncodeBytes(std::string_view bytes);
std::string QPEncode(std::string_view text, std::string_view encoding = "UTF-8");
std::string QPEncodeBytes(std::string_view bytes);
/// The text is read as ASCII, unescaped, and the bytes then read in `encoding`.
std::string URLDecode(std::string_view text, std::string_view encoding = "UTF-8");
std::string URLDecodeBytes(std::string_view bytes);
std::string QPDecode(std::string_view text, std::string_view encoding = "UTF-8");
std::string QPDecodeBytes(std::string_view bytes);
/// Whether every byte of the text in `encoding` is printable ASCII.
bool SevenBitClean(std::string_view text, std::string_view encoding = "UTF-8");
bool SevenBitCleanBytes(std::string_view bytes);

}  // namespace WWWTranscoder
}  // namespace Compatibility
