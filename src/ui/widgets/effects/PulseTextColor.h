#pragma once

#include "core/time/Timer.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
}

/// Swings the colour of its renderer's material towards another.
class PulseTextColor : public Engine::Component {
public:
    static void Describe(Engine::Fields<PulseTextColor>& fields);

    /// Whether it pulses. These two hide the component's own switch. Switching off leaves the colour as it is.
    virtual bool IsEnabled() const { return m_IsEnabled; }
    virtual void SetIsEnabled(bool isEnabled);
    void TurnOn() { SetIsEnabled(true); }
    bool IsPaused() const { return m_IsPaused; }
    void SetIsPaused(bool isPaused) { m_IsPaused = isPaused; }

    /// Shows the colour from the bottom (0) to the top (1) of the pulse.
    void UpdateDisabledPulse(float ratio);
    void UpdateColor(Engine::Color color);

protected:
    void Awake() override;
    void Update() override;
    virtual void UpdatePulse();

private:
    Engine::Ref<Engine::Material> TargetMaterial() const;

    bool m_PlayOnAwake = false;
    float m_StartDelay = 0.0f;  // without one it waits to be turned on, even with m_PlayOnAwake
    bool m_UseSharedMaterial = false;
    Engine::Color m_LerpToColor = Engine::Color::White;
    float m_MinRatio = 0.0f;
    float m_MaxRatio = 1.0f;
    float m_Speed = 1.0f;
    float m_TimeOffset = 0.0f;  // in whole turns

    Engine::Color m_BaseColor = Engine::Color::White;
    Timer m_StartTimer;
    float m_Timer = 0.0f;
    bool m_IsEnabled = false;
    bool m_IsPaused = false;
};
