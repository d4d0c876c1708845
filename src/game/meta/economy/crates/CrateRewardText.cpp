/*
 * Draws one currency amount, either as a fixed figure or as a count that climbs from a start
 * amount to CurrencyAmount. An Initialize method picks the mode through m_IsAnimating, then
 * UpdateText redraws the count from m_AnimationRatio on each call.
 */
#include "game/meta/economy/crates/CrateRewardText.h"

#include "engine/text/TextRenderer.h"
#include "game/meta/economy/currency/CurrencyFormatter.h"

using namespace Engine;

ENGINE_CLASS(CrateRewardText, Component);

void CrateRewardText::Describe(Fields<CrateRewardText>& fields) {
    fields.Required("m_TextAnchor", &CrateRewardText::m_TextAnchor);
    fields.Required("m_Text", &CrateRewardText::m_Text);
    fields.Optional("m_AnimationRatio", &CrateRewardText::m_AnimationRatio);
    fields.Optional("m_IsAnimating", &CrateRewardText::m_IsAnimating);
}

void CrateRewardText::Awake() {
    m_InitialPosition = m_TextAnchor->LocalPosition();
}

void CrateRewardText::InitializeRevealSequence() {
    // The anchor returns to the place noted in Awake, so a position left by an earlier sequence
    // does not carry over.
    m_TextAnchor->SetLocalPosition(m_InitialPosition);
    InitializeAddCurrencySequence();
}

void CrateRewardText::InitializeShowRewardAmountSequence(int startAmount) {
    m_IsAnimating = true;
    m_AnimationRatio = 0;
    m_StartAmount = startAmount;
    m_TextAnchor->SetLocalScale(Vectors::One);
    m_Text->SetText(std::to_string(startAmount));
}

void CrateRewardText::InitializeAddCurrencySequence() {
    m_IsAnimating = false;
    Show(CurrencyAmount);
}

void CrateRewardText::UpdateText() {
    // Without a count running, the text stays as it was last set. From 80 to 100, a ratio of 0.5
    // shows 90; fractions are cut off.
    if (m_IsAnimating)
        Show(static_cast<int>(std::lerp(m_StartAmount, CurrencyAmount, Mathf::Clamp01(m_AnimationRatio))));
}

void CrateRewardText::Show(int amount) {
    m_Text->SetText(CurrencyFormatter::FormatAmount(amount));
}
