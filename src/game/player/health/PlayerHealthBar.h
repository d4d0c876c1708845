#pragma once

#include "engine/base/Color.h"
#include "game/player/health/BaseHealthBar.h"

/// The hero's bar. A second bar behind it shows what was just lost or gained, and it pulses when health is low.
class PlayerHealthBar final : public BaseHealthBar {
public:
    static constexpr float MIN_HEALTH_BAR_REMAINING = 0.04f;
    static constexpr float HEALTH_CHANGE_ANIMATION_TIME = 0.5f;
    static constexpr float HEALTH_CHANGE_ANIMATION_START_DELAY = 0.25f;
    static constexpr float ALPHA_SIN_AMPLITUDE = 0.5f;
    static constexpr float ALPHA_SIN_BASE = 0.5f;
    static constexpr float LOW_HP_ANIM_SPEED = 6.0f;  // radians a second

    static void Describe(Engine::Fields<PlayerHealthBar>& fields);

private:
    void LateUpdate() override;
    void OnHit(float damage) override { AnimateHPChange(-damage); }
    void OnHeal(float amount) override { AnimateHPChange(amount); }
    void OnLayoutUI() override {}
    void AnimateHPChange(float difference);
    /// Below 0 while the last change still waits to be shown.
    float CurrentAnimationTime() const;

    Engine::Color m_HealthGainedColor = Engine::Color::Green;
    Engine::Color m_HealthRemovedColor = Engine::Color::Red;
    Engine::Ref<TavixSprite> m_HealthBarSprite;
    Engine::Ref<TavixSprite> m_HealthDifferenceSprite;
    float m_AnimationStartTime = 0.0f;
    float m_AnimationStartRatio = 1.0f;
    bool m_IsLoosingHP = true;
    float m_HealthBarWidth = 0.0f;  // half the fill bar's, at the last frame
};
