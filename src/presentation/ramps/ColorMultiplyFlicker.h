#pragma once

#include <string_view>
#include <vector>

#include "core/random/MinMax.h"
#include "core/time/Timer.h"
#include "engine/render/Renderer.h"

/// Flashes the brightness of its renderers' shared materials at random, and lets each flash die down.
class ColorMultiplyFlicker final : public Engine::Component {
public:
    static constexpr std::string_view MULTIPLY_PROPERTY = "_Multiplier";

    static void Describe(Engine::Fields<ColorMultiplyFlicker>& fields);

    /// Switches the flickering. The component's own switch is Component::SetEnabled.
    void SetEnabled(bool enable);
    void Flicker();
    void UpdateColorMultiply();

private:
    void Awake() override;
    void Update() override;

    std::vector<Engine::Ref<Engine::Renderer>> m_Renderers;
    MinMaxFloat m_FlickerMultiplyRange;
    MinMaxFloat m_FlickerDelayRange;  // seconds
    float m_DepletionRatePerSecond = 0.5f;
    float m_MultiplyValue = 1.0f;
    bool m_MultiplyEnabled = false;
    Timer m_DelayTimer;
};
