/*
 * Blends a material's colour between its base and a second colour along a sine wave, optionally
 * starting after a delay. The timer calls TurnOn, SetIsEnabled restarts the wave, and each step
 * passes through UpdateDisabledPulse to UpdateColor.
 */
#include "ui/widgets/effects/PulseTextColor.h"

#include "core/pausing/PauseManager.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "ui/widgets/effects/Pulse.h"

using namespace Engine;

ENGINE_CLASS(PulseTextColor, Component);

void PulseTextColor::Describe(Fields<PulseTextColor>& fields) {
    fields.Optional("m_PlayOnAwake", &PulseTextColor::m_PlayOnAwake);
    fields.Optional("m_StartDelay", &PulseTextColor::m_StartDelay);
    fields.Optional("m_UseSharedMaterial", &PulseTextColor::m_UseSharedMaterial);
    fields.Optional("m_LerpToColor", &PulseTextColor::m_LerpToColor);
    fields.Optional("m_MinRatio", &PulseTextColor::m_MinRatio);
    fields.Optional("m_MaxRatio", &PulseTextColor::m_MaxRatio);
    fields.Optional("m_Speed", &PulseTextColor::m_Speed);
    fields.Optional("m_TimeOffset", &PulseTextColor::m_TimeOffset);
}

Ref<Material> PulseTextColor::TargetMaterial() const {
    // The renderer must sit on this same object, as it is used without a null check.
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    return m_UseSharedMaterial ? renderer->SharedMaterial() : renderer->GetMaterial();
}

void PulseTextColor::Awake() {
    if (!m_PlayOnAwake) return;
    // Read before any pulse has run, so that it holds the material's own colour and not a blend.
    m_BaseColor = TargetMaterial()->GetColor();
    m_StartTimer.m_OnDone.Add(this, &PulseTextColor::TurnOn);
    if (m_StartDelay > 0.0f) m_StartTimer.Start(m_StartDelay);
}

void PulseTextColor::Update() {
    if (PauseManager::Instance()->IsPaused()) return;
    if (m_IsEnabled && !m_IsPaused) UpdatePulse();
    // Comes last because TurnOn already advances the pulse once; run first, it would let the line
    // above advance it again in the same frame. m_IsPaused does not hold this timer back.
    m_StartTimer.Update();
}

void PulseTextColor::SetIsEnabled(bool isEnabled) {
    if (std::exchange(m_IsEnabled, isEnabled) || !isEnabled) return;
    m_Timer = 0.0f;
    UpdatePulse();
}

void PulseTextColor::UpdatePulse() {
    m_Timer += Time::DeltaTime() * m_Speed;
    UpdateDisabledPulse(Pulse(0.0f, 1.0f, m_Timer + m_TimeOffset * 2.0f * Mathf::Pi));
}

void PulseTextColor::UpdateDisabledPulse(float ratio) {
    // Blending from the stored base avoids drift. With ratios of 0.2 and 0.8, a pulse of 0.5 lands
    // halfway to m_LerpToColor and a pulse of 1 stops at 0.8.
    UpdateColor(Color::Lerp(m_BaseColor, m_LerpToColor, Mathf::Lerp(m_MinRatio, m_MaxRatio, ratio)));
}

void PulseTextColor::UpdateColor(Color color) {
    TargetMaterial()->SetColor(color);
}
