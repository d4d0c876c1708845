#pragma once

#include "core/random/MinMax.h"
#include "engine/scene/Component.h"

namespace Engine {
class Renderer;
}

/// Swings the brightness of some renderers' shared materials, in real time and through any pause.
class PulseMultiply : public Engine::Component {
public:
    static constexpr std::string_view MULTIPLY_PROPERTY = "_Multiplier";

    static void Describe(Engine::Fields<PulseMultiply>& fields);

    /// Whether it pulses. These two hide the component's own switch.
    virtual bool IsEnabled() const { return m_IsEnabled; }
    virtual void SetIsEnabled(bool isEnabled);
    void UpdateColorMultiply(float value);

protected:
    void Awake() override { SetIsEnabled(m_PlayOnAwake); }
    void Update() override;
    virtual void UpdatePulse();

private:
    std::vector<Engine::Ref<Engine::Renderer>> m_Renderers;
    MinMaxFloat m_MultiplyRange;
    float m_DisabledMultiply = 1.0f;
    float m_Speed = 1.0f;
    bool m_PlayOnAwake = false;

    float m_Timer = 0.0f;
    bool m_IsEnabled = false;
};
