/*
 * Keeps no measurements of its own: each call asks the text mesh, so a result holds for the mesh's
 * present state.
 */
#include "ui/widgets/text/TextSizeCalculator.h"

#include "engine/text/TextMesh.h"

float TextSizeCalculator::GetTextWidth(std::string_view text) const {
    return m_TextMesh->PreferredWidth(text);
}

float TextSizeCalculator::Width() const {
    return m_TextMesh->Layout().Size().x;
}

float TextSizeCalculator::Height() const {
    return m_TextMesh->Layout().Size().y;
}
