#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

/// The health of anything that can be damaged. It keeps no time: its owner decides when it is invulnerable.
class HealthComponent final : public Engine::Component {
public:
    HealthComponent() : Component(Passive{}) {}

    /// Fills it up, and leaves both invulnerability flags as they are. God mode is only recorded.
    void Initialize(float maxHealth, bool useGodMode = false);
    void Hit(float damage);
    /// Works on an invulnerable or depleted one too.
    void Heal(float amount);
    /// To a whole number, telling nobody.
    void ForceHealthTo(float ratio);

    bool IsInitialized() const { return m_IsInitialized; }
    float MaxHealth() const { return m_MaxHealth; }
    float CurrentHealth() const { return m_CurrentHealth; }
    float Ratio() const { return m_MaxHealth != 0.0f ? m_CurrentHealth / m_MaxHealth : 0.0f; }
    bool Invulnerable() const { return m_IsInvulnerable; }
    void SetInvulnerable(bool isInvulnerable) { m_IsInvulnerable = isInvulnerable; }
    /// A second flag, independent of the first, for the flying bosses' shields.
    bool LockInvulnerable() const { return m_LockedInvulnerable; }
    void SetLockInvulnerable(bool isLocked) { m_LockedInvulnerable = isLocked; }

    Engine::Event<> OnInitialized;
    /// With the health that was really removed: 0 while invulnerable.
    Engine::Event<float> OnHit;
    Engine::Event<float> OnHealed;
    /// Once, after the hit that reaches 0.
    Engine::Event<> OnHealthDepleted;

private:
    /// Brings the health back within its limits, and gives how far past them it was.
    float ClampCurrentHealth();

    float m_MaxHealth = 0.0f;
    float m_CurrentHealth = 0.0f;
    bool m_IsInitialized = false;
    bool m_IsInvulnerable = false;
    bool m_LockedInvulnerable = false;
    bool m_UseGodMode = false;
};
