/*
 * Raises a multiplier by a random amount whenever a timer ends, lets it sink back to 1 at a steady
 * rate, and writes it to the renderers' materials. Each flash restarts the timer itself, which
 * keeps the cycle going. Switching the flicker off stops the updates and puts the multiplier back
 * to 1.
 */
#include "presentation/ramps/ColorMultiplyFlicker.h"

#include "engine/scene/Time.h"

using namespace Engine;

ENGINE_CLASS(ColorMultiplyFlicker, Component);

void ColorMultiplyFlicker::Describe(Fields<ColorMultiplyFlicker>& fields) {
    fields.Optional("m_Renderers", &ColorMultiplyFlicker::m_Renderers);
    fields.Optional("m_FlickerMultiplyRange", &ColorMultiplyFlicker::m_FlickerMultiplyRange);
    fields.Optional("m_FlickerDelayRange", &ColorMultiplyFlicker::m_FlickerDelayRange);
    fields.Optional("m_DepletionRatePerSecond", &ColorMultiplyFlicker::m_DepletionRatePerSecond);
    fields.Optional("m_MultiplyEnabled", &ColorMultiplyFlicker::m_MultiplyEnabled);
}

void ColorMultiplyFlicker::Awake() {
    m_DelayTimer.m_OnDone.Add(this, &ColorMultiplyFlicker::Flicker);
    if (m_MultiplyEnabled) m_DelayTimer.Start(m_FlickerDelayRange.GetRandomValue());
}

void ColorMultiplyFlicker::SetEnabled(bool enable) {
    // Asking for the current state changes nothing, so a repeated enable does not restart the
    // delay.
    if (std::exchange(m_MultiplyEnabled, enable) == enable) return;
    if (enable) {
        m_DelayTimer.Start(m_FlickerDelayRange.GetRandomValue());
    } else {
        m_MultiplyValue = 1.0f;
        // Written here because Update does nothing once the flicker is off, and the materials
        // would keep their last brightness.
        UpdateColorMultiply();
    }
}

void ColorMultiplyFlicker::Update() {
    if (!m_MultiplyEnabled) return;
    m_DelayTimer.Update();
    // The multiplier never sinks below 1, the value also used for no flicker.
    m_MultiplyValue = std::max(m_MultiplyValue - m_DepletionRatePerSecond * Time::DeltaTime(), 1.0f);
    UpdateColorMultiply();
}

void ColorMultiplyFlicker::Flicker() {
    m_MultiplyValue += m_FlickerMultiplyRange.GetRandomValue();
    // The random delay counts from the moment the flash has died down. At a value of 2 and a rate
    // of 0.5 per second that takes 2 s, so a delay of 1 s sets the timer to 3 s.
    const float secondsToDieDown = (m_MultiplyValue - 1.0f) / m_DepletionRatePerSecond;
    m_DelayTimer.Start(secondsToDieDown + m_FlickerDelayRange.GetRandomValue());
}

void ColorMultiplyFlicker::UpdateColorMultiply() {
    for (const Ref<Renderer>& renderer : m_Renderers) {
        if (renderer && renderer->SharedMaterial())
            renderer->SharedMaterial()->SetFloat(MULTIPLY_PROPERTY, m_MultiplyValue);
    }
}
