#pragma once

#include <unordered_map>

#include "engine/render/Texture.h"

namespace Engine {

class Batch;
struct Glyph;

/// The distance fields of the glyphs drawn so far, in rows on one texture. When it is full it starts again.
class GlyphAtlas final : public Texture {
public:
    struct Entry {
        Rect area;  ///< In ems from the pen; empty for a glyph that cannot be drawn.
        Rect uv;
    };

    static GlyphAtlas& Current();

    GlyphAtlas();

    /// Valid until the next call. The batch is flushed before any glyph that it may hold is overwritten.
    const Entry& Place(const Glyph& glyph, Batch& batch);

private:
    std::unique_ptr<GpuTexture> CreateOnGpu() override;

    std::unordered_map<const Glyph*, Entry> m_Entries;
    Vector2Int m_Cursor;
    int m_RowHeight = 0;
};

}  // namespace Engine
