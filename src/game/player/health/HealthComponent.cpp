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
    const float removed = -Change(-damage);
    const bool isDepleted = m_CurrentHealth == 0.0f;
    OnHit(removed);
    if (isDepleted && m_CurrentHealth == 0.0f) OnHealthDepleted();
}

void HealthComponent::Heal(float amount) {
    if (amount != 0.0f && m_CurrentHealth < m_MaxHealth) OnHealed(Change(amount));
}

void HealthComponent::ForceHealthTo(float ratio) {
    m_CurrentHealth = Mathf::Round(m_MaxHealth * Mathf::Clamp01(ratio));
}

float HealthComponent::Change(float amount) {
    const float before = std::exchange(m_CurrentHealth, Mathf::Clamp(m_CurrentHealth + amount, 0.0f, m_MaxHealth));
    return m_CurrentHealth - before;
}
