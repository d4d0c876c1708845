#pragma once

#include "platform/localization/processors/ITextProcessor.h"

namespace Tavix::Localization::Processors {

/// Turns Devanagari into the glyph codes of a font with the Remington typewriter layout, for text that is drawn
/// without shaping. Format holes such as "{0}" are left as they are.
class HindiProcessor final : public ITextProcessor {
public:
    /// Added to every glyph code, to keep the glyphs apart from Latin letters.
    static constexpr char32_t OFFSET = 0xD000;

    static std::u32string Shift(std::u32string_view text, char32_t offset = OFFSET);

    bool IsSupported(const Locales::Locale& locale) const override;
    std::string Process(std::string_view value) const override;
    /// Back to Devanagari letters, for other fonts. They stay in the order of drawing.
    std::string Revert(std::string_view value) const;
};

}  // namespace Tavix::Localization::Processors
