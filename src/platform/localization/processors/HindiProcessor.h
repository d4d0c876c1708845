#pragma once

#include <string>
#include <vector>

#include "platform/localization/locales/Language.h"
#include "platform/localization/processors/ITextProcessor.h"

namespace Tavix::Localization::Processors {

/// Turns Devanagari into the glyph codes of a font with the Remington typewriter layout, for text that is drawn
/// without shaping. Format holes such as "{0}" are left as they are.
class HindiProcessor final : public ITextProcessor {
public:
    /// Added to every glyph code, to keep the glyphs apart from Latin letters.
    static constexpr char32_t OFFSET = 0xD000;
    static inline const std::vector<Locales::Language> SUPPORTED_LANGUAGES{
        Locales::Language(Locales::LanguageCodes::ISO6391::Alpha2::HI)};

    // The glyphs of the typographic quotes: straight quotes become these, in pairs.
    static constexpr char32_t SINGLE_QUOTE_OPEN = U'^' + OFFSET;
    static constexpr char32_t SINGLE_QUOTE_CLOSE = U'*' + OFFSET;
    static constexpr char32_t DOUBLE_QUOTE_OPEN = U'Þ' + OFFSET;
    static constexpr char32_t DOUBLE_QUOTE_CLOSE = U'ß' + OFFSET;
    static constexpr char32_t LOWERCASE_F = U'f' + OFFSET;  // the glyph of the short i
    static constexpr char32_t UPPERCASE_Z = U'Z' + OFFSET;  // the glyph of the reph

    /// Row n of the one is written as row n of the other, in row order: a conjunct comes before its parts.
    static const std::vector<std::u32string>& UNICODE_CHARS();
    static const std::vector<std::u32string>& REMINGTON_CHARS();
    /// The letters with a built-in nukta, and the same letters as base letter and nukta sign.
    static const std::vector<std::u32string>& UTF8_BYTE_NUKTA_VARNAMALA();
    static const std::vector<std::u32string>& UTF16_BYTE_NUKTA_VARNAMALA();

    static char32_t Shift(char32_t character, char32_t offset = OFFSET) { return character + offset; }
    static std::u32string Shift(std::u32string_view text, char32_t offset = OFFSET);
    static std::vector<std::u32string> Shift(const std::vector<std::u32string>& texts, char32_t offset = OFFSET);
    /// Each old value by the new value of the same row, in row order.
    static std::u32string Replace(std::u32string value, const std::vector<std::u32string>& oldValues,
                                  const std::vector<std::u32string>& newValues);
    static std::u32string ReplaceFirstOccurrence(std::u32string value, std::u32string_view oldValue,
                                                 std::u32string_view newValue);
    /// In pairs: a last mark without a partner opens.
    static std::u32string ReplaceQuotationMarks(std::u32string value, char32_t quotationMark, char32_t openingMark,
                                                char32_t closingMark);
    /// The short i is written after its consonants, but drawn before them.
    static std::u32string ReplaceChhotiEeKiMatra(std::u32string value, char32_t replacement = LOWERCASE_F);
    /// A ra without a vowel is drawn as a hook after the next consonant and its signs.
    static std::u32string ReplaceHalfR(std::u32string value, char32_t replacement = UPPERCASE_Z);
    /// Braces become control characters that no row holds, and come back afterwards.
    static std::u32string ReplaceFormatSpecifiers(std::u32string value);
    static std::u32string RestoreFormatSpecifiers(std::u32string value);

    bool IsSupported(const Locales::Locale& locale) const override;
    std::string Process(std::string_view value) const override;
    /// Back to Devanagari letters, for other fonts. They stay in the order of drawing.
    std::string Revert(std::string_view value) const;
};

}  // namespace Tavix::Localization::Processors
