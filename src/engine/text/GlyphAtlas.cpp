/*
 * Renders each glyph's field when it is first placed and packs the fields from left to right in
 * rows. Later calls find the glyph by its address, so a Glyph must stay where it is while it has
 * an entry.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/base/AppState.h"
#include "engine/render/Batch.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/text/FontFace.h"

namespace Engine {
namespace {

constexpr int SIDE = 2048;  // room for about 600 ideographs

}  // namespace

GlyphAtlas& GlyphAtlas::Current() {
    return AppState<GlyphAtlas>();
}

GlyphAtlas::GlyphAtlas() {
    m_Size = {SIDE, SIDE};
}

const GlyphAtlas::Entry& GlyphAtlas::Place(const Glyph& glyph, Batch& batch) {
    if (const auto found = m_Entries.find(&glyph); found != m_Entries.end()) return found->second;

    const GlyphField field = glyph.face->Render(glyph);
    // The exchange moves the cursor down by the finished row's height and starts the new row at 0.
    // At x = 2000 a field 60 wide would reach 2060, so it wraps.
    if (m_Cursor.x + field.width > SIDE) m_Cursor = {0, m_Cursor.y + std::exchange(m_RowHeight, 0)};
    if (m_Cursor.y + field.height > SIDE) {
        // Flushed first, as waiting text still refers to the old places on the texture.
        batch.Flush();
        m_Entries.clear();
        m_Cursor = {};
        m_RowHeight = 0;
        DropFromGpu();
    }
    OnGpu()->Write(m_Cursor.x, m_Cursor.y, field.width, field.height, field.pixels.data());

    // The field's rows run from the top, hence the negative height.
    constexpr float TEXEL = 1.0f / SIDE;
    // A field 64 high in the top row gets y 0.03125 and height -0.03125.
    const Rect uv{m_Cursor.x * TEXEL, (m_Cursor.y + field.height) * TEXEL, field.width * TEXEL, -field.height * TEXEL};
    m_Cursor.x += field.width;
    m_RowHeight = std::max(m_RowHeight, field.height);
    return m_Entries[&glyph] = {field.area, uv};
}

std::unique_ptr<GpuTexture> GlyphAtlas::CreateOnGpu() {
    return std::make_unique<GpuTexture>(SIDE, SIDE, GpuTexture::Format::Gray);
}

}  // namespace Engine
