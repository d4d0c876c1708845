/*
 * Rebuilds the shadow whenever the counter's text changes, with a filler for each digit and more
 * in front of a short number.
 */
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
    // Points are taken out first, so they neither count as a place nor appear in the shadow.
    const std::string digits = Strings::Replace(m_MainText->Text(), ".", "");
    const auto fillers = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += DIGIT_FILLER;
        return text;
    };
    // A short number is filled up to the places of the display; a separator such as "," keeps its place.
    std::string shadow = fillers(m_AlwaysAddedCharacterCounts);
    // With 6 places, "1,234" counts as 5, comma included, and gets one filler in front: "88,888".
    // A text longer than the display gives a negative count, which adds nothing.
    if (m_CharacterCount > 0) shadow += fillers(m_CharacterCount - Strings::CodePointCount(digits));
    // Goes byte by byte; the bytes of a longer character are copied in order, so it comes out
    // whole.
    for (const char each : digits) {
        if (each >= '0' && each <= '9') {
            shadow += DIGIT_FILLER;
        } else {
            shadow += each;
        }
    }
    m_ShadowText->SetText(shadow);
}
