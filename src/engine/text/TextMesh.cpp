/*
 * Puts its own character size into the base class's style, and leaves the wrap width at its
 * infinite default.
 */
#include "engine/text/TextMesh.h"

#include "engine/assets/Fields.h"

namespace Engine {

ENGINE_CLASS(TextMesh, TextRenderer);

void TextMesh::Describe(Fields<TextMesh>& fields) {
    fields.Optional("characterSize", &TextMesh::m_CharacterSize);
}

TextStyle TextMesh::Style() const {
    TextStyle style = TextRenderer::Style();
    style.size = m_CharacterSize;
    return style;
}

}  // namespace Engine
