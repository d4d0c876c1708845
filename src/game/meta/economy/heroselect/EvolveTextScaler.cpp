/*
 * Gives its transform one scale, worked out from the longest of its texts, so that they all shrink
 * alike.
 */
#include "game/meta/economy/heroselect/EvolveTextScaler.h"

#include "ui/widgets/text/BoundedText.h"

using namespace Engine;

ENGINE_CLASS(EvolveTextScaler, Component);

void EvolveTextScaler::Describe(Fields<EvolveTextScaler>& fields) {
    fields.Optional("m_Texts", &EvolveTextScaler::m_Texts);
    fields.Optional("m_DefaultCharacterCount", &EvolveTextScaler::m_DefaultCharacterCount);
    fields.Optional("m_ScaleRatioPerExtraCharacter", &EvolveTextScaler::m_ScaleRatioPerExtraCharacter);
}

void EvolveTextScaler::UpdateScale() {
    int extraCharacters = 0;
    for (const Ref<BoundedText>& text : m_Texts) {
        // Starting from 0 means that texts shorter than the default never enlarge the group.
        extraCharacters = std::max<int>(extraCharacters, std::ssize(text->CurrentText()) - m_DefaultCharacterCount);
    }
    // With the defaults of 3 and 0.1, a longest text of 5 characters gives 1 - 0.1 * 2 = 0.8.
    const float scale = 1.0f - m_ScaleRatioPerExtraCharacter * static_cast<float>(extraCharacters);
    m_Scale = {scale, scale, 1.0f};
    GetTransform()->SetLocalScale(m_Scale);
}
