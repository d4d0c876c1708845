#include "platform/localization/processors/HindiProcessor.h"

#include <algorithm>

#include "platform/localization/processors/RemingtonLayout.h"

namespace Tavix::Localization::Processors {
namespace {

using Text = std::u32string;

constexpr char32_t SINGLE_QUOTE_OPEN = U'^' + HindiProcessor::OFFSET;
constexpr char32_t SINGLE_QUOTE_CLOSE = U'*' + HindiProcessor::OFFSET;
constexpr char32_t DOUBLE_QUOTE_OPEN = U'Þ' + HindiProcessor::OFFSET;
constexpr char32_t DOUBLE_QUOTE_CLOSE = U'ß' + HindiProcessor::OFFSET;
constexpr char32_t LOWERCASE_F = U'f' + HindiProcessor::OFFSET;  // the glyph of the short i
constexpr char32_t UPPERCASE_Z = U'Z' + HindiProcessor::OFFSET;  // the glyph of the reph

constexpr char32_t kNukta = U'\u093C';
constexpr char32_t kShortI = U'\u093F';
constexpr char32_t kVirama = U'\u094D';
constexpr std::u32string_view kReph = U"\u0930\u094D";

/// Letters with a built-in nukta, and their base letters.
constexpr std::u32string_view kNuktaLetters = U"\u0958\u0959\u095A\u095B\u095C\u095D\u0929\u095E\u095F\u0931";
constexpr std::u32string_view kNuktaBases = U"\u0915\u0916\u0917\u091C\u0921\u0922\u0928\u092B\u092F\u0930";

void Replace(Text& text, std::u32string_view from, std::u32string_view to) {
    for (size_t at = text.find(from); at != Text::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

/// A last mark without a partner opens.
void ReplaceQuotationMarks(Text& text, char32_t mark, char32_t opening, char32_t closing) {
    bool isOpen = false;
    for (char32_t& character : text) {
        if (character != mark) continue;
        character = isOpen ? closing : opening;
        isOpen = !isOpen;
    }
}

/// The short i is written after its consonants, but drawn before them.
void ReplaceChhotiEeKiMatra(Text& text) {
    for (size_t at = text.find(kShortI, 1); at != Text::npos; at = text.find(kShortI, at + 1)) {
        size_t start = at - 1;
        if (start > 0 && text[start] == kNukta) --start;
        while (start >= 2 && text[start - 1] == kVirama) start -= 2;
        text.erase(at, 1).insert(start, 1, LOWERCASE_F);
    }
}

bool IsSignOrMark(char32_t character) {
    return (character >= U'\u093E' && character <= U'\u094C') || (character >= U'\u0901' && character <= U'\u0903') ||
           character == U':';
}

/// A ra without a vowel is drawn as a hook after the next consonant and its signs.
void ReplaceHalfR(Text& text) {
    for (size_t at = text.find(kReph, 1); at != Text::npos; at = text.find(kReph, at)) {
        text.erase(at, kReph.size());
        size_t end = std::min(at + 1, text.size());
        while (end < text.size() && IsSignOrMark(text[end])) ++end;
        text.insert(end, 1, UPPERCASE_Z);
    }
}

}  // namespace

std::u32string HindiProcessor::Shift(std::u32string_view text, char32_t offset) {
    Text shifted(text);
    for (char32_t& character : shifted) character += offset;
    return shifted;
}

bool HindiProcessor::IsSupported(const Locales::Locale& locale) const {
    return locale.GetLanguage().Alpha2 == Locales::LanguageCodes::ISO6391::Alpha2::HI;
}

std::string HindiProcessor::Process(std::string_view value) const {
    Text text = Engine::Strings::ToUtf32(value);
    ReplaceQuotationMarks(text, U'\'', SINGLE_QUOTE_OPEN, SINGLE_QUOTE_CLOSE);
    ReplaceQuotationMarks(text, U'"', DOUBLE_QUOTE_OPEN, DOUBLE_QUOTE_CLOSE);
    for (size_t i = 0; i < kNuktaLetters.size(); ++i)
        Replace(text, kNuktaLetters.substr(i, 1), Text{kNuktaBases[i], kNukta});
    ReplaceChhotiEeKiMatra(text);
    ReplaceHalfR(text);
    for (const RemingtonKey& key : RemingtonLayout()) Replace(text, key.unicode, Shift(key.glyphs));
    return Engine::Strings::FromUtf32(text);
}

std::string HindiProcessor::Revert(std::string_view value) const {
    // Longest first: many full letters are drawn as their half form and a stem.
    std::vector<RemingtonKey> keys(RemingtonLayout().begin(), RemingtonLayout().end());
    std::ranges::stable_sort(keys, std::greater(), [](const RemingtonKey& key) { return key.glyphs.size(); });

    Text text = Engine::Strings::ToUtf32(value);
    for (const char32_t mark : {SINGLE_QUOTE_OPEN, SINGLE_QUOTE_CLOSE}) std::ranges::replace(text, mark, U'\'');
    for (const char32_t mark : {DOUBLE_QUOTE_OPEN, DOUBLE_QUOTE_CLOSE}) std::ranges::replace(text, mark, U'"');
    for (const RemingtonKey& key : keys) Replace(text, Shift(key.glyphs), key.unicode);
    Replace(text, U"  ", U"");
    return Engine::Strings::FromUtf32(text);
}

}  // namespace Tavix::Localization::Processors
