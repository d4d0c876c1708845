#pragma once

#include <string>

#include "engine/render/Material.h"
#include "engine/text/TextStyle.h"

namespace Engine {

class FontFace;
struct Glyph;

/// A typeface, with another for the characters it lacks. All fonts share one texture, so any text material suits any.
class Font final : public Asset {
public:
    static void Describe(Fields<Font>& fields);
    /// Fonts/Bold.
    static Ref<Font> Default();

    /// Plain letters without an outline.
    static Ref<Material> DefaultMaterial();

    /// Its own, or a fallback's.
    bool HasCharacter(char32_t character);
    /// How far the character moves the pen at this size.
    float Advance(char32_t character, float size, FontStyle style = FontStyle::Normal);
    float LineHeight(float size);

    /// Null for a character that takes no room; the font's empty box for one that no fallback has.
    const Glyph* FindGlyph(char32_t character, bool isBold);
    /// Throws FileNotFound when the font's file cannot be read.
    FontFace& Face();

private:
    std::string m_File;
    Ref<Font> m_Bold;
    Ref<Font> m_Fallback;
    FontFace* m_Face = nullptr;
};

}  // namespace Engine
