#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class TextRenderer;
}

/// Writes eights behind a counter, like the unlit segments of a digital display.
class NumericalCounterShadow final : public Engine::Component {
public:
    static constexpr std::string_view DIGIT_FILLER = "8";

    static void Describe(Engine::Fields<NumericalCounterShadow>& fields);

    void ParseShadowText();

private:
    void Update() override;

    Engine::Ref<Engine::TextRenderer> m_MainText;
    Engine::Ref<Engine::TextRenderer> m_ShadowText;
    int m_CharacterCount = -1;  // the places of the display, to which a short number is filled up
    int m_AlwaysAddedCharacterCounts = 0;
    std::string m_CurrentText;
};
