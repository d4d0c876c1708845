#include "ui/widgets/text/NumericalCounterShadow.h"

#include "engine/base/Strings.h"
#include "engine/text/TextRenderer.h"

using namespace Engine;

ENGINE_CLASS(NumericalCounterShadow, Component);

void NumericalCounterShadow::Describe(Fields<NumericalCounterShadow>& fields) {
    fields.Required("m_MainText", &NumericalCounterShadow::m_MainText);
    fields.Optional("m_ShadowText", &NumericalCounterShadow::m_ShadowText);
    fields.Optional("m_CharacterCount", &NumericalCounterShadow::m_CharacterCount);
    fields.Optional("m_AlwaysAddedCharacterCounts", &NumericalCounterShadow::m_AlwaysAddedCharacterCounts);
}

void NumericalCounterShadow::Update() {
    if (m_MainText->Text() == m_CurrentText) return;
    m_CurrentText = m_MainText->Text();
    if (m_ShadowText) ParseShadowText();
}

void NumericalCounterShadow::ParseShadowText() {
    std::string shadow = Strings::Replace(m_MainText->Text(), ".", "");
    std::ranges::replace_if(
        shadow, [](char each) { return each >= '0' && each <= '9'; }, DIGIT_FILLER);
    shadow = Strings::PadLeft(shadow, std::max(m_CharacterCount, 0), DIGIT_FILLER);
    m_ShadowText->SetText(std::string(std::max(m_AlwaysAddedCharacterCounts, 0), DIGIT_FILLER) + shadow);
}
