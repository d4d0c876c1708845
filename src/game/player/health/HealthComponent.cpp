#include "game/player/health/HealthComponent.h"

using namespace Engine;

ENGINE_CLASS(HealthComponent, Component);

void HealthComponent::Initialize(float maxHealth, bool useGodMode) {
    m_IsInitialized = true;
    m_CurrentHealth = m_MaxHealth = maxHealth;
    m_UseGodMode = useGodMode;
    OnInitialized();
}

void HealthComponent::Hit(float damage) {
    if (m_IsInvulnerable || m_LockedInvulnerable) return OnHit(0.0f);
    if (damage == 0.0f || m_CurrentHealth <= 0.0f) return;
    m_CurrentHealth -= damage;
    const float overflow = ClampCurrentHealth();
    const bool isDepleted = m_CurrentHealth == 0.0f;
    // What was really taken: a negative blow that the maximum cuts short adds only up to the maximum.
    OnHit(damage > 0.0f ? damage - overflow : damage + overflow);
    // Only if still depleted, and not already by a blow struck from within that report.
    if (isDepleted && m_CurrentHealth == 0.0f) OnHealthDepleted();
}

void HealthComponent::Heal(float amount) {
    if (amount == 0.0f || m_CurrentHealth >= m_MaxHealth) return;
    m_CurrentHealth += amount;
    OnHealed(amount - ClampCurrentHealth());
}

void HealthComponent::ForceHealthTo(float ratio) {
    m_CurrentHealth = Mathf::Round(m_MaxHealth * Mathf::Clamp01(ratio));
}

float HealthComponent::ClampCurrentHealth() {
    const float unclamped = std::exchange(m_CurrentHealth, Mathf::Clamp(m_CurrentHealth, 0.0f, m_MaxHealth));
    return std::abs(unclamped - m_CurrentHealth);
}
