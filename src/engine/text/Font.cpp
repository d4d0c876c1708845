/*
 * Finds the glyph for a character along a chain of fallback fonts and scales its measures from ems
 * to the wanted size. The font's file is opened when a glyph or measure first needs it.
 */
#include "engine/text/Font.h"

#include <unicode/uchar.h>

#include "engine/assets/Fields.h"
#include "engine/base/Exceptions.h"
#include "engine/render/BuiltIn.h"
#include "engine/text/FontFace.h"

namespace Engine {

ENGINE_CLASS(Font, Asset);

void Font::Describe(Fields<Font>& fields) {
    fields.Required("file", &Font::m_File);
    fields.Optional("bold", &Font::m_Bold);
    fields.Optional("fallback", &Font::m_Fallback);
}

Ref<Font> Font::Default() {
    static Ref<Font> font;
    return BuiltIn(font, "Fonts/Bold");
}

Ref<Material> Font::DefaultMaterial() {
    static Ref<Material> material;
    return BuiltIn(material, "Fonts/Materials/Plain");
}

// Control characters have no glyph and count as present.
bool Font::HasCharacter(char32_t character) {
    const Glyph* const glyph = FindGlyph(character, false);
    return !glyph || glyph->index != 0;
}

float Font::Advance(char32_t character, float size, FontStyle style) {
    const Glyph* const glyph = FindGlyph(character, IsBold(style));
    return glyph ? glyph->advance * size : 0;
}

float Font::LineHeight(float size) {
    // The descender is negative: 0.9 and -0.3 ems at size 10 give 12.
    return (Face().Ascender() - Face().Descender()) * size;
}

const Glyph* Font::FindGlyph(char32_t character, bool isBold) {
    // Must come before the control test, which would otherwise reject the tab.
    if (character == '\t') character = ' ';
    if (u_iscntrl(character)) return nullptr;

    // Bold text follows the bold font's own fallbacks, not this font's.
    Font* const first = isBold && m_Bold ? m_Bold.Get() : this;
    for (Font* font = first; font; font = font->m_Fallback.Get()) {
        if (const Glyph& glyph = font->Face().GetGlyph(character); glyph.index != 0) return &glyph;
        // Ends a chain that leads back to its first font.
        if (font->m_Fallback == first) break;
    }
    // White space that no font has borrows the space's glyph instead of showing the box.
    return &first->Face().GetGlyph(u_isUWhiteSpace(character) ? ' ' : character);
}

FontFace& Font::Face() {
    if (!m_Face) m_Face = FontFace::Open(m_File);
    if (!m_Face) throw FileNotFound(fmt::format("The font {} cannot be read. ./play installs it.", m_File));
    return *m_Face;
}

}  // namespace Engine
