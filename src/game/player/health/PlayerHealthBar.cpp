/*
 * Draws the hero's health as two sprites, one showing the present ratio and the other sliding
 * towards it from the ratio before the last change. Hits and heals only record the start ratio,
 * the start time and the direction in AnimateHPChange; LateUpdate works out everything drawn from
 * those and the clock.
 */
#include "game/player/health/PlayerHealthBar.h"

#include "engine/render/Material.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

namespace {

constexpr float kLowHealthRatio = 0.2f;

}  // namespace

ENGINE_CLASS(PlayerHealthBar, BaseHealthBar);

void PlayerHealthBar::Describe(Fields<PlayerHealthBar>& fields) {
    fields.Optional("m_HealthGainedColor", &PlayerHealthBar::m_HealthGainedColor);
    fields.Optional("m_HealthRemovedColor", &PlayerHealthBar::m_HealthRemovedColor);
    fields.Required("m_HealthBarSprite", &PlayerHealthBar::m_HealthBarSprite);
    fields.Required("m_HealthDifferenceSprite", &PlayerHealthBar::m_HealthDifferenceSprite);
}

float PlayerHealthBar::CurrentAnimationTime() const {
    // For a change at 10.0 this gives -0.15 at 10.1, 0 at 10.25 and 0.5, the end of the slide, at
    // 10.75.
    return Time::GameTime() - m_AnimationStartTime - HEALTH_CHANGE_ANIMATION_START_DELAY;
}

void PlayerHealthBar::AnimateHPChange(float difference) {
    // A blow on an invulnerable hero arrives as 0 and must not restart the slide or change its
    // colour.
    if (difference == 0.0f) return;
    m_IsLoosingHP = difference < 0.0f;
    m_HealthDifferenceSprite->SharedMaterial()->SetColor(m_IsLoosingHP ? m_HealthRemovedColor : m_HealthGainedColor);
    // A burst of hits animates from the health before the first of them.
    if (CurrentAnimationTime() > 0.0f) {
        // Takes the change back out of the health, which already includes it: 60 of 100 after a
        // loss of 30 gives (60 + 30) / 100 = 0.9.
        m_AnimationStartRatio =
            Mathf::Clamp01((m_HealthComponent->CurrentHealth() - difference) / m_HealthComponent->MaxHealth());
    }
    // Set for each change, so another hit within the delay puts the slide off again.
    m_AnimationStartTime = Time::GameTime();
}

void PlayerHealthBar::LateUpdate() {
    if (!m_HealthComponent) return;
    // It rides under the hero, which leans into its turns; the fill is cut along the world's x.
    GetTransform()->SetRotation(Quaternions::Identity);
    const float ratio = m_HealthComponent->Ratio();
    float alpha = 1.0f;
    if (ratio <= kLowHealthRatio) {
        // The sine runs from -1 to 1, so alpha runs from 0 to 1, about once a second.
        alpha = std::sin(Time::GameTime() * LOW_HP_ANIM_SPEED + Mathf::Pi) * ALPHA_SIN_AMPLITUDE + ALPHA_SIN_BASE;
        // True from 1 second after the change, as the time compared already has the 0.25 delay
        // taken off.
        if (CurrentAnimationTime() >= HEALTH_CHANGE_ANIMATION_TIME + HEALTH_CHANGE_ANIMATION_START_DELAY) {
            m_HealthDifferenceSprite->SharedMaterial()->SetColor(m_HealthRemovedColor);
        }
    }
    const float lagging =
        Mathf::Lerp(m_AnimationStartRatio, ratio, CurrentAnimationTime() / HEALTH_CHANGE_ANIMATION_TIME);
    // Both are cut to the fill bar's width.
    m_HealthBarWidth = HalfWidth(*m_HealthBarSprite);
    // After a loss the front bar drops at once and the one behind trails it. After a gain the one
    // behind jumps ahead and the front bar grows up to it.
    DrawFill(*m_HealthBarSprite, m_IsLoosingHP ? ratio : lagging, MIN_HEALTH_BAR_REMAINING, alpha, m_HealthBarWidth);
    DrawFill(*m_HealthDifferenceSprite, m_IsLoosingHP ? lagging : ratio, 0.0f, 1.0f, m_HealthBarWidth);
}
