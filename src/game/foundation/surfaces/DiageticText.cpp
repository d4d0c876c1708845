/*
 * Sets up a text in two stages: values from the record replace the authored ones, then the result
 * goes to the mesh. Derived classes can override either stage.
 */
#include "game/foundation/surfaces/DiageticText.h"

#include "engine/text/TextMesh.h"
#include "platform/localization/Localization.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;

ENGINE_CLASS(DiageticText, GameEntity);

void DiageticText::Describe(Fields<DiageticText>& fields) {
    fields.Optional("m_UseForcedTextSize", &DiageticText::m_UseForcedTextSize);
    fields.Optional("m_ForcedTextSize", &DiageticText::m_ForcedTextSize);
    fields.Optional("m_LocalizedKey", &DiageticText::m_LocalizedKey);
    fields.Optional("m_TextColor", &DiageticText::m_TextColor);
    fields.Optional("m_AlphaColorValue", &DiageticText::m_AlphaColorValue);
}

void DiageticText::InternalInit() {
    UpdateComponentData();
    UpdateVisualValues();
}

void DiageticText::UpdateComponentData() {
    // Alpha must be read before the colour, which is built from it. A record that gives alpha but
    // no colour leaves m_TextColor as authored, with its own alpha.
    Data->ReadInto(ALPHA_DATA_KEY, m_AlphaColorValue);
    if (const auto rgb = Data->Get<Vector3>(COLOR_DATA_KEY)) m_TextColor = Color::FromVector({*rgb, m_AlphaColorValue});
    Data->ReadInto(TEXT_DATA_KEY, m_LocalizedKey);
}

void DiageticText::UpdateVisualValues() {
    const Ref<TextMesh> mesh = GetComponent<TextMesh>();
    mesh->SetColor(m_TextColor);
    // Otherwise the mesh keeps the character size it already has.
    if (m_UseForcedTextSize) mesh->SetCharacterSize(m_ForcedTextSize);
    m_TextData = Tavix::Localization::GetText(m_LocalizedKey);
    GetComponent<BoundedText>()->UpdateText(m_TextData);
}
