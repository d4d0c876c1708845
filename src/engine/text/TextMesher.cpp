#include "engine/text/TextMesher.h"

#include "engine/render/Batch.h"
#include "engine/render/Material.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {
namespace {

constexpr float ITALIC_SLANT = 0.2f;
// Ems by which a fallback that has no bold is thickened, to sit beside bold letters.
constexpr float FALSE_BOLD = 0.014f;
constexpr float FIELD_PER_EM = 0.5f / FontFace::SPREAD;
// Ems left around a layer's ink for smoothing its edge. The rest of the glyph's field is not worth filling.
constexpr float EDGE_MARGIN = 0.06f;

/// Each layer is drawn for the whole text before the next, or an outline would cut into the letter before it.
struct Layer {
    Color color;
    float growth = 0;  // in ems, as are the next two
    float softness = 0;
    Vector2 offset;
    bool isFace = false;
};

class LayerWriter {
public:
    LayerWriter(Batch& batch, const Matrix4& localToWorld, const Rect& box, Color color)
        : m_Batch(batch), m_LocalToWorld(localToWorld), m_Origin(box.x, box.YMax()), m_Color(color) {}

    void Write(const Layer& layer, std::span<const TextLayout::Character> characters) {
        for (const TextLayout::Character& character : characters) {
            if (character.IsVisible()) Write(layer, character);
        }
    }

private:
    Color ColorOf(const Layer& layer, const TextLayout::Character& character) const {
        const Color own = character.color ? character.color->WithAlpha(character.color->a * m_Color.a) : m_Color;
        // What lies behind the letters fades faster than they do, or it would show through them.
        return layer.isFace ? own * layer.color : layer.color.WithAlpha(layer.color.a * own.a * own.a);
    }

    void Write(const Layer& layer, const TextLayout::Character& character) {
        const GlyphAtlas::Entry& entry = GlyphAtlas::Current().Place(*character.glyph, m_Batch);
        if (entry.area.width <= 0) return;

        const float growth = layer.growth + (character.isBold && !character.glyph->face->IsBold() ? FALSE_BOLD : 0);
        const float reach = growth + layer.softness * 0.5f + EDGE_MARGIN;
        const Vector2 low = glm::max(character.glyph->ink.Min() - reach, entry.area.Min());
        const Vector2 high = glm::min(character.glyph->ink.Max() + reach, entry.area.Max());
        const Color color = ColorOf(layer, character);
        const Vector2 edge(0.5f - growth * FIELD_PER_EM, layer.softness * FIELD_PER_EM);
        const auto corner = [&](Vector2 ems) {
            const Vector2 slant(character.isItalic ? ems.y * ITALIC_SLANT : 0, 0);
            const Vector2 local = m_Origin + character.pen + (ems + slant + layer.offset) * character.size;
            const Vector2 uv = entry.uv.Min() + (ems - entry.area.Min()) / entry.area.Size() * entry.uv.Size();
            return Vertex{Matrices::MultiplyPoint(m_LocalToWorld, {local, 0}), color, uv, edge, {layer.isFace, 0}};
        };
        m_Batch.AddQuad(corner(low), corner({high.x, low.y}), corner(high), corner({low.x, high.y}));
    }

    Batch& m_Batch;
    const Matrix4& m_LocalToWorld;
    Vector2 m_Origin;
    Color m_Color;
};

}  // namespace

void AddText(Batch& batch, const Material& material, const Matrix4& localToWorld, const Rect& box,
             std::span<const TextLayout::Character> characters, Color color) {
    if (characters.empty() || color.a <= 0) return;
    batch.Use(material, &GlyphAtlas::Current());
    LayerWriter writer(batch, localToWorld, box, color);

    constexpr float MAX_REACH = FontFace::SPREAD * 0.9f;
    const float outline = Mathf::Clamp(material.GetFloat("_OutlineWidth"), 0, MAX_REACH);
    if (const Color glowColor = material.GetColor("_GlowColor"); glowColor.a > 0) {
        const float glow = Mathf::Clamp(material.GetFloat("_GlowWidth"), 0, MAX_REACH - outline);
        writer.Write({glowColor, outline + glow * 0.5f, glow, material.GetVector("_GlowOffset")}, characters);
    }
    if (outline > 0) writer.Write({material.GetColor("_OutlineColor"), outline}, characters);
    const Color face = material.HasProperty("_FaceColor") ? material.GetColor("_FaceColor") : Color::White;
    writer.Write({.color = face, .isFace = true}, characters);
}

}  // namespace Engine
