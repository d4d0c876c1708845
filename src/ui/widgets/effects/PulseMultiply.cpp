/*
 * Writes a sine-driven multiplier to the shared materials of a list of renderers, and a fixed one
 * whenever pulsing is switched on or off.
 */
#include "ui/widgets/effects/PulseMultiply.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "ui/widgets/effects/Pulse.h"

using namespace Engine;

ENGINE_CLASS(PulseMultiply, Component);

void PulseMultiply::Describe(Fields<PulseMultiply>& fields) {
    fields.Required("m_Renderers", &PulseMultiply::m_Renderers);
    fields.Required("m_MultiplyRange", &PulseMultiply::m_MultiplyRange);
    fields.Optional("m_DisabledMultiply", &PulseMultiply::m_DisabledMultiply);
    fields.Optional("m_Speed", &PulseMultiply::m_Speed);
    fields.Optional("m_PlayOnAwake", &PulseMultiply::m_PlayOnAwake);
}

void PulseMultiply::SetIsEnabled(bool isEnabled) {
    // The flag starts out false, so an Awake without m_PlayOnAwake returns here and leaves the
    // materials untouched.
    if (std::exchange(m_IsEnabled, isEnabled) == isEnabled) return;
    m_Timer = 0.0f;
    UpdateColorMultiply(m_DisabledMultiply);
}

void PulseMultiply::Update() {
    if (m_IsEnabled) UpdatePulse();
}

void PulseMultiply::UpdatePulse() {
    UpdateColorMultiply(
        Pulse(m_MultiplyRange.Min, m_MultiplyRange.Max, m_Timer - Mathf::Pi / 2.0f));  // from the minimum
    // Advanced after drawing, so the first step shows the exact minimum. With a range of 1 to 3,
    // timers of 0, pi / 2 and pi give 1, 2 and 3.
    m_Timer += Time::UnscaledDeltaTime() * m_Speed;
}

void PulseMultiply::UpdateColorMultiply(float value) {
    for (const Ref<Renderer>& renderer : m_Renderers) {
        const Ref<Material> material = renderer ? renderer->SharedMaterial() : nullptr;
        // Renderers sharing a material cost one write: after the first, the others find the value
        // already there.
        if (material && material->GetFloat(MULTIPLY_PROPERTY) != value) material->SetFloat(MULTIPLY_PROPERTY, value);
    }
}
