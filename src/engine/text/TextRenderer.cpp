/*
 * Keeps a text's fields and lays them out on demand, so that bounds and drawing rest on the same
 * box. Both go through Layout(), which hands the text and the virtual Style() to a cached layout,
 * and both place the result in Area() by the anchor.
 */
#include "engine/text/TextRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/text/TextMesher.h"

namespace Engine {

ENGINE_CLASS(TextRenderer, Renderer);

void TextRenderer::Describe(Fields<TextRenderer>& fields) {
    fields.Optional("text", &TextRenderer::m_Text);
    fields.Optional("color", &TextRenderer::m_Color);
    fields.Optional("font", &TextRenderer::m_Font);
    fields.Optional("fontStyle", &TextRenderer::m_FontStyle);
    fields.Optional("anchor", &TextRenderer::m_Anchor);
    fields.Optional("lineSpacing", &TextRenderer::m_LineSpacing);
    fields.Optional("richText", &TextRenderer::m_RichText);
}

const TextLayout& TextRenderer::Layout() const {
    // Comparing here, rather than marking in the setters, also catches fields that timelines write directly.
    m_Layout.Set(m_Text, Style());
    return m_Layout;
}

// Measured in a layout of its own, so the cached one keeps the shown text.
float TextRenderer::PreferredWidth(std::string_view text) const {
    TextStyle style = Style();
    style.wrapWidth = Mathf::Infinity;
    return TextLayout(text, style).Size().x;
}

// Size and wrap width stay at TextStyle's defaults here; an override sets them on top of this.
TextStyle TextRenderer::Style() const {
    return {.font = m_Font,
            .fontStyle = m_FontStyle,
            .alignment = AlignmentOf(m_Anchor),
            .lineSpacing = m_LineSpacing,
            .isRichText = m_RichText};
}

Bounds TextRenderer::ComputeBounds() const {
    return WorldBoundsOf(Layout().Place(Area(), m_Anchor));
}

void TextRenderer::Draw(Batch& batch) {
    const TextLayout& layout = Layout();
    AddText(batch, *SharedMaterial(), LocalToWorld(), layout.Place(Area(), m_Anchor), layout.Characters(), m_Color);
}

}  // namespace Engine
