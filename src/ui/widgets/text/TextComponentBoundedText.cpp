/*
 * Hands every text it is given to the text component, which Describe binds as a required field, so
 * UpdateText uses it without a null check.
 */
#include "ui/widgets/text/TextComponentBoundedText.h"

#include "engine/text/DistanceFieldText.h"

using namespace Engine;

ENGINE_CLASS(TextComponentBoundedText, BoundedText);

void TextComponentBoundedText::Describe(Fields<TextComponentBoundedText>& fields) {
    fields.Required("m_TextComponent", &TextComponentBoundedText::m_TextComponent);
}

void TextComponentBoundedText::UpdateText(const std::string& text) {
    m_TextComponent->SetText(text);
}
