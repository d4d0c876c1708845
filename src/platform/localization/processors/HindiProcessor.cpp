/*
 * Rewrites Devanagari text as glyph codes from the Remington key table, and back. Process hides
 * braces, pairs quotation marks, splits nukta letters, moves the short i and the reph to where
 * they are drawn, and only then applies the table; each step relies on the ones before. Revert
 * applies the table the other way round, longest glyph runs first. The work is done in UTF-32, so
 * that one element is one code point, and both directions share tables that are built once.
 */
#include "platform/localization/processors/HindiProcessor.h"

#include <algorithm>

#include "platform/localization/processors/RemingtonLayout.h"

namespace Tavix::Localization::Processors {
namespace {

using Text = std::u32string;

constexpr char32_t kNukta = U'\u093C';
constexpr char32_t kShortI = U'\u093F';
constexpr char32_t kVirama = U'\u094D';
// The letter ra and a virama: a ra without its vowel, drawn as a hook above what follows.
constexpr std::u32string_view kReph = U"\u0930\u094D";
// Control characters stand in for braces while the tables are applied, so keys for braces cannot
// touch format specifiers.
constexpr char32_t kOpeningBrace = U'\u0000';
constexpr char32_t kClosingBrace = U'\u0007';

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty: it would be found without end.
void ReplaceAll(Text& text, std::u32string_view from, std::u32string_view to) {
    for (size_t at = text.find(from); at != Text::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Vowel signs, and the marks U+0901 to U+0903. The first range stops just before the virama,
// U+094D, which joins letters instead of ending a syllable.
bool IsSignOrMark(char32_t character) {
    return (character >= U'\u093E' && character <= U'\u094C') || (character >= U'\u0901' && character <= U'\u0903') ||
           character == U':';
}

// Lists in pairs: the same index in the Unicode and the Remington list is the same key.
struct Tables {
    std::vector<Text> unicode, remington, longestFirstUnicode, longestFirstRemington;
};

const Tables& Layout() {
    static const Tables tables = [] {
        Tables made;
        for (const RemingtonKey& key : RemingtonLayout()) {
            made.unicode.emplace_back(key.unicode);
            made.remington.push_back(HindiProcessor::Shift(key.glyphs));
        }
        // Reverting takes the longest glyph runs first: many full letters are drawn as their half form and a stem.
        std::vector<size_t> order(made.remington.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        // If "a" and "ab" are both glyph runs, replacing "a" first would leave no "ab" to find.
        // The stable sort keeps runs of equal length in the table's order.
        std::ranges::stable_sort(order, std::greater(), [&](size_t i) { return made.remington[i].size(); });
        for (const size_t i : order) {
            made.longestFirstUnicode.push_back(made.unicode[i]);
            made.longestFirstRemington.push_back(made.remington[i]);
        }
        return made;
    }();
    return tables;
}

}  // namespace

const std::vector<std::u32string>& HindiProcessor::UNICODE_CHARS() {
    return Layout().unicode;
}

const std::vector<std::u32string>& HindiProcessor::REMINGTON_CHARS() {
    return Layout().remington;
}

const std::vector<std::u32string>& HindiProcessor::UTF8_BYTE_NUKTA_VARNAMALA() {
    static const std::vector<Text> letters{U"\u0958", U"\u0959", U"\u095A", U"\u095B", U"\u095C",
                                           U"\u095D", U"\u0929", U"\u095E", U"\u095F", U"\u0931"};
    return letters;
}

// Index for index the letters of the list above, each split into its base letter and a nukta:
// U+0958 is U+0915 U+093C.
const std::vector<std::u32string>& HindiProcessor::UTF16_BYTE_NUKTA_VARNAMALA() {
    static const std::vector<Text> letters{U"\u0915\u093C", U"\u0916\u093C", U"\u0917\u093C", U"\u091C\u093C",
                                           U"\u0921\u093C", U"\u0922\u093C", U"\u0928\u093C", U"\u092B\u093C",
                                           U"\u092F\u093C", U"\u0930\u093C"};
    return letters;
}

std::u32string HindiProcessor::Shift(std::u32string_view text, char32_t offset) {
    Text shifted(text);
    for (char32_t& character : shifted) character += offset;
    return shifted;
}

std::vector<std::u32string> HindiProcessor::Shift(const std::vector<std::u32string>& texts, char32_t offset) {
    std::vector<Text> shifted;
    for (const Text& text : texts) shifted.push_back(Shift(text, offset));
    return shifted;
}

// Pairs are applied one after another to the whole text, so their order matters: a to b, then b to
// c, turns "a" into "c". Lists of unequal length throw before anything is replaced.
std::u32string HindiProcessor::Replace(std::u32string value, const std::vector<std::u32string>& oldValues,
                                       const std::vector<std::u32string>& newValues) {
    if (oldValues.size() != newValues.size()) {
        throw Engine::ArgumentException("oldValues and newValues must be equal in length.");
    }
    for (size_t i = 0; i < oldValues.size(); ++i) ReplaceAll(value, oldValues[i], newValues[i]);
    return value;
}

std::u32string HindiProcessor::ReplaceFirstOccurrence(std::u32string value, std::u32string_view oldValue,
                                                      std::u32string_view newValue) {
    // An empty search text would be found at 0, so it is ruled out and the value stays unchanged.
    const size_t at = oldValue.empty() ? Text::npos : value.find(oldValue);
    if (at != Text::npos) value.replace(at, oldValue.size(), newValue);
    return value;
}

// Marks alternate between opening and closing from the start of the text, without regard to the
// words around them. An odd one at the end becomes an opening mark.
std::u32string HindiProcessor::ReplaceQuotationMarks(std::u32string value, char32_t quotationMark, char32_t openingMark,
                                                     char32_t closingMark) {
    bool isOpen = false;
    for (char32_t& character : value) {
        if (character != quotationMark) continue;
        character = isOpen ? closingMark : openingMark;
        isOpen = !isOpen;
    }
    return value;
}

// The short i is stored after its consonants but drawn before them. In U+0915 U+094D U+0937 U+093F
// the sign is at 3; start goes from 2 to 0 over the virama, and the replacement lands before
// U+0915. The search begins at 1 because a sign at 0 has no letter to its left.
std::u32string HindiProcessor::ReplaceChhotiEeKiMatra(std::u32string value, char32_t replacement) {
    for (size_t at = value.find(kShortI, 1); at != Text::npos; at = value.find(kShortI, at + 1)) {
        size_t start = at - 1;
        // The sign belongs to the letter under the nukta, so step back to that letter.
        if (start > 0 && value[start] == kNukta) --start;
        while (start >= 2 && value[start - 1] == kVirama) start -= 2;
        // Erasing first is what keeps start valid, as it lies before the sign. The length stays
        // the same, so the search can go on at the next position.
        value.erase(at, 1).insert(start, 1, replacement);
    }
    return value;
}

// Moves the reph behind the next letter and its signs. In U+0915 U+0930 U+094D U+092E U+093E it is
// erased at 1, end moves from 2 past U+093E to 3, and the replacement goes last.
std::u32string HindiProcessor::ReplaceHalfR(std::u32string value, char32_t replacement) {
    for (size_t at = value.find(kReph, 1); at != Text::npos; at = value.find(kReph, at)) {
        value.erase(at, kReph.size());
        // Skips the letter that carries the reph; the limit covers a reph that ends the text.
        size_t end = std::min(at + 1, value.size());
        while (end < value.size() && IsSignOrMark(value[end])) ++end;
        value.insert(end, 1, replacement);
    }
    return value;
}

std::u32string HindiProcessor::ReplaceFormatSpecifiers(std::u32string value) {
    std::ranges::replace(value, U'{', kOpeningBrace);
    std::ranges::replace(value, U'}', kClosingBrace);
    return value;
}

std::u32string HindiProcessor::RestoreFormatSpecifiers(std::u32string value) {
    std::ranges::replace(value, kOpeningBrace, U'{');
    std::ranges::replace(value, kClosingBrace, U'}');
    return value;
}

bool HindiProcessor::IsSupported(const Locales::Locale& locale) const {
    // Languages are equal when they share any one code, so the locale's name for the language
    // plays no part.
    return std::ranges::any_of(SUPPORTED_LANGUAGES,
                               [&](const Locales::Language& language) { return language == locale.GetLanguage(); });
}

std::string HindiProcessor::Process(std::string_view value) const {
    Text text = ReplaceFormatSpecifiers(Engine::Strings::ToUtf32(value));
    text = ReplaceQuotationMarks(text, U'\'', SINGLE_QUOTE_OPEN, SINGLE_QUOTE_CLOSE);
    text = ReplaceQuotationMarks(text, U'"', DOUBLE_QUOTE_OPEN, DOUBLE_QUOTE_CLOSE);
    // Comes before the moves, which look for a nukta as a character of its own.
    text = Replace(text, UTF8_BYTE_NUKTA_VARNAMALA(), UTF16_BYTE_NUKTA_VARNAMALA());
    // Both moves look for Unicode signs, so they must run before the table turns these into
    // glyphs.
    text = ReplaceHalfR(ReplaceChhotiEeKiMatra(text));
    text = Replace(text, UNICODE_CHARS(), REMINGTON_CHARS());
    return Engine::Strings::FromUtf32(RestoreFormatSpecifiers(text));
}

std::string HindiProcessor::Revert(std::string_view value) const {
    // Only replaces glyphs; the short i and the reph are not moved back.
    Text text = Replace(ReplaceFormatSpecifiers(Engine::Strings::ToUtf32(value)), Layout().longestFirstRemington,
                        Layout().longestFirstUnicode);
    // The table gives the quote glyphs back as typographic quotes; any left over become straight ones.
    for (const char32_t mark : {DOUBLE_QUOTE_OPEN, DOUBLE_QUOTE_CLOSE}) std::ranges::replace(text, mark, U'"');
    std::ranges::replace(text, SINGLE_QUOTE_OPEN, U'\'');
    ReplaceAll(text, U"  ", U"");
    return Engine::Strings::FromUtf32(RestoreFormatSpecifiers(text));
}

}  // namespace Tavix::Localization::Processors
