/*
 * Holds the state of one counted amount: the start, the target and the ratio between them. The
 * target, CurrencyAmount, has to be set before a sequence is initialized, because the fixed
 * display reads it at once.
 */
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class TextRenderer;
}

/// An amount under a reward icon, which the icon's timelines count up.
class CrateRewardText final : public Engine::Component {
public:
    static void Describe(Engine::Fields<CrateRewardText>& fields);

    void InitializeRevealSequence();
    void InitializeShowRewardAmountSequence(int startAmount);
    void InitializeAddCurrencySequence();
    void UpdateText();
    // Both ends are excluded, so a count that is prepared at ratio 0 or finished at 1 does not
    // register, nor does one towards zero.
    bool IsIncrementing() const {
        return CurrencyAmount > 0 && m_IsAnimating && m_AnimationRatio > 0 && m_AnimationRatio < 1;
    }

    float AnimationRatio() const { return m_AnimationRatio; }
    void SetAnimationRatio(float ratio) { m_AnimationRatio = ratio; }
    bool IsAnimating() const { return m_IsAnimating; }
    void SetIsAnimating(bool animating) { m_IsAnimating = animating; }

    int CurrencyAmount = 0;  // shown at the end of a count

private:
    void Awake() override;
    void Show(int amount);

    Engine::Ref<Engine::Transform> m_TextAnchor;
    Engine::Ref<Engine::TextRenderer> m_Text;
    float m_AnimationRatio = 0;
    bool m_IsAnimating = false;
    Engine::Vector3 m_InitialPosition{0};
    int m_StartAmount = 0;
};
