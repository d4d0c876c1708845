/*
 * Ties the outline to UpdateText, so a refresh by key redraws it as well.
 */
#include "ui/widgets/localized/HighlightLocalizedText.h"

ENGINE_CLASS(HighlightLocalizedText, LocalizedText);

void HighlightLocalizedText::Describe(Engine::Fields<HighlightLocalizedText>& fields) {
    fields.Optional("m_Outline", &HighlightLocalizedText::m_Outline);
}

void HighlightLocalizedText::UpdateText(const std::string& text) {
    // The new text goes in first, so that the outline is not drawn from the old one.
    LocalizedText::UpdateText(text);
    RefreshGlow();
}

void HighlightLocalizedText::RefreshGlow() {
    if (m_Outline) m_Outline->Render();
}
