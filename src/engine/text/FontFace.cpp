/*
 * Wraps a font file opened twice: by FreeType for glyph measures and distance fields, and by
 * HarfBuzz for kerning. Open keeps one FontFace per path in an application-wide library. Glyph
 * measures and kerning are cached on first request, while Render makes its field anew at each
 * call.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <hb.h>

#include "engine/base/AppState.h"

namespace Engine {
namespace {

constexpr int FIELD_PIXELS_PER_EM = 60;

struct FontLibrary {
    FontLibrary() {
        FT_Init_FreeType(&library);
        // FreeType takes the spread in pixels: 0.2 ems of 60 pixels are 12.
        const FT_Int spread = Mathf::RoundToInt(FontFace::SPREAD * FIELD_PIXELS_PER_EM);
        FT_Property_Set(library, "bsdf", "spread", &spread);
    }
    ~FontLibrary() {
        // Faces must go before the library, because FT_Done_FreeType would free them itself and
        // their destructors would then do so again.
        faces.clear();
        FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    std::map<std::string, std::unique_ptr<FontFace>> faces;
};

// HarfBuzz counts references: the font keeps the face and the face keeps the blob, so both local
// references can be dropped here. The font's scale is left at its default, font units, which is
// what Kerning converts from.
hb_font_t* OpenShaper(const std::string& file) {
    hb_blob_t* const blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* const face = hb_face_create(blob, 0);
    hb_font_t* const font = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return font;
}

}  // namespace

FontFace* FontFace::Open(const std::string& file) {
    FontLibrary& fonts = AppState<FontLibrary>();
    // The entry is made before the file is opened, so a failure stays in the map as null and is
    // not tried again.
    const auto [entry, isNew] = fonts.faces.try_emplace(file);
    if (FT_Face face = nullptr; isNew && FT_New_Face(fonts.library, file.c_str(), 0, &face) == 0) {
        entry->second = std::make_unique<FontFace>(face, file);
    }
    return entry->second.get();
}

FontFace::FontFace(FT_FaceRec_* face, const std::string& file) : m_Face(face), m_Shaper(OpenShaper(file)) {
    // Matters only to Render, as GetGlyph loads its measures unscaled.
    FT_Set_Pixel_Sizes(m_Face, 0, FIELD_PIXELS_PER_EM);
}

FontFace::~FontFace() {
    hb_font_destroy(m_Shaper);
    FT_Done_Face(m_Face);
}

float FontFace::ToEms(long fontUnits) const {
    return static_cast<float>(fontUnits) / m_Face->units_per_EM;
}

float FontFace::Ascender() const {
    return ToEms(m_Face->ascender);
}

float FontFace::Descender() const {
    return ToEms(m_Face->descender);
}

bool FontFace::IsBold() const {
    return (m_Face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
}

// Callers may keep the reference: the map never erases a glyph, and growing it does not move its
// elements.
const Glyph& FontFace::GetGlyph(char32_t character) {
    const auto [entry, isNew] = m_Glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;

    glyph = {.face = this, .character = character, .index = FT_Get_Char_Index(m_Face, character)};
    // If loading fails, the glyph stays cached with no advance and no ink.
    if (FT_Load_Glyph(m_Face, glyph.index, FT_LOAD_NO_SCALE) == 0) {
        const FT_Glyph_Metrics& metrics = m_Face->glyph->metrics;
        glyph.advance = ToEms(metrics.horiAdvance);
        // FreeType gives the top edge, so the bottom is the top less the height: 700 - 720 in a
        // face of 1000 units per em gives -0.02.
        glyph.ink = {ToEms(metrics.horiBearingX), ToEms(metrics.horiBearingY - metrics.height), ToEms(metrics.width),
                     ToEms(metrics.height)};
    }
    return glyph;
}

// Shaping pair by pair lets the result be cached: fitting a text lays it out again for every character in it.
float FontFace::Kerning(const Glyph& left, const Glyph& right) {
    // The left character fills the upper 32 bits, so AV and VA have separate entries. The 0 stays
    // if shaping does not give two glyphs.
    const auto [entry, isNew] = m_Kerning.try_emplace(std::uint64_t{left.character} << 32 | right.character, 0.0f);
    if (!isNew) return entry->second;

    const std::uint32_t pair[] = {left.character, right.character};
    // A ligature would merge the pair into one glyph and leave no distance to measure.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_buffer_t* const buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, pair, 2, 0, 2);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(m_Shaper, buffer, &noLigatures, 1);
    unsigned count = 0;
    const hb_glyph_position_t* const positions = hb_buffer_get_glyph_positions(buffer, &count);
    // With 1000 units per em, a left advance shaped from 600 to 550 gives -0.05.
    if (count == 2) entry->second = ToEms(positions[0].x_advance + positions[1].x_offset) - left.advance;
    hb_buffer_destroy(buffer);
    return entry->second;
}

GlyphField FontFace::Render(const Glyph& glyph) {
    // A field made from the glyph's bitmap is many times quicker than one from its curves, and bears overlapping ones.
    if (FT_Load_Glyph(m_Face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) != 0 ||
        FT_Render_Glyph(m_Face->glyph, FT_RENDER_MODE_SDF) != 0) {
        return {};
    }
    const FT_GlyphSlotRec& slot = *m_Face->glyph;
    GlyphField field{.width = static_cast<int>(slot.bitmap.width), .height = static_cast<int>(slot.bitmap.rows)};
    constexpr float PIXEL = 1.0f / FIELD_PIXELS_PER_EM;
    // The area includes the spread around the glyph. A bitmap 66 rows high with its top at 54
    // reaches down to -12 pixels, or -0.2 ems.
    field.area = {slot.bitmap_left * PIXEL, (slot.bitmap_top - field.height) * PIXEL, field.width * PIXEL,
                  field.height * PIXEL};
    // Copied row by row because the pitch can be larger than the width, and copied at all because
    // the face's next load reuses the slot.
    for (int y = 0; y < field.height; ++y) {
        const std::uint8_t* const row = slot.bitmap.buffer + y * slot.bitmap.pitch;
        field.pixels.insert(field.pixels.end(), row, row + field.width);
    }
    return field;
}

}  // namespace Engine
