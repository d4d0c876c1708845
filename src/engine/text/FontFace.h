#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace Engine {

class FontFace;

/// Lengths are in ems.
struct Glyph {
    FontFace* face = nullptr;
    char32_t character = 0;
    unsigned index = 0;  ///< 0 when the face lacks the character.
    float advance = 0;
    Rect ink;  ///< From the pen, on the baseline; empty for white space.
};

/// A glyph's distance field: 128 on its contour, 0 at FontFace::SPREAD outside it. Rows run from the top.
struct GlyphField {
    int width = 0;
    int height = 0;
    Rect area;  ///< What the field covers, in ems from the pen.
    std::vector<std::uint8_t> pixels;
};

/// One font file. Faces and their glyphs last as long as the application.
class FontFace {
public:
    /// How far from its contour a glyph's field reaches, in ems.
    static constexpr float SPREAD = 0.2f;

    /// Null when the file is not a font.
    static FontFace* Open(const std::string& file);

    FontFace(FT_FaceRec_* face, const std::string& file);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    float Ascender() const;
    /// Negative.
    float Descender() const;
    bool IsBold() const;
    const Glyph& GetGlyph(char32_t character);
    /// What to add to the left glyph's advance.
    float Kerning(const Glyph& left, const Glyph& right);
    GlyphField Render(const Glyph& glyph);

private:
    float ToEms(long fontUnits) const;

    FT_FaceRec_* m_Face;
    hb_font_t* m_Shaper;
    std::unordered_map<char32_t, Glyph> m_Glyphs;
    std::unordered_map<std::uint64_t, float> m_Kerning;
};

}  // namespace Engine
