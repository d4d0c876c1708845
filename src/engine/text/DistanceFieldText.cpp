/*
 * Adds a sized rectangle to the base text renderer: Style can wrap to its width, and Area centres
 * it on the origin.
 */
#include "engine/text/DistanceFieldText.h"

#include "engine/assets/Fields.h"

namespace Engine {

ENGINE_CLASS(DistanceFieldText, TextRenderer);

void DistanceFieldText::Describe(Fields<DistanceFieldText>& fields) {
    fields.Optional("fontSize", &DistanceFieldText::m_FontSize);
    fields.Optional("size", &DistanceFieldText::m_Size);
    fields.Optional("wordWrap", &DistanceFieldText::m_WordWrap);
}

void DistanceFieldText::SetSize(Vector2 size) {
    // Listeners already see the new size, and setting the same size again raises nothing.
    if (std::exchange(m_Size, size) != size) Resized.Raise();
}

TextStyle DistanceFieldText::Style() const {
    TextStyle style = TextRenderer::Style();
    style.size = m_FontSize;
    // A width of 0 or less leaves the base style's wrapping as it is.
    if (m_WordWrap && m_Size.x > 0) style.wrapWidth = m_Size.x;
    return style;
}

Rect DistanceFieldText::Area() const {
    return {-m_Size.x * 0.5f, -m_Size.y * 0.5f, m_Size.x, m_Size.y};
}

}  // namespace Engine
