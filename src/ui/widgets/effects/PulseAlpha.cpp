/*
 * Fades one target in and out along a sine wave. Awake settles the speed and offset and finds the
 * target; each step then advances the timer, turns it into an alpha and hands that to UpdateAlpha,
 * which knows the three kinds of target. Enabling restarts the wave, while disabling can show a
 * fixed alpha instead.
 */
#include "ui/widgets/effects/PulseAlpha.h"

#include "core/pausing/PauseManager.h"
#include "engine/base/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "presentation/sprites/TavixSprite.h"
#include "ui/widgets/effects/Pulse.h"

using namespace Engine;

ENGINE_CLASS(PulseAlpha, Component);

void PulseAlpha::Describe(Fields<PulseAlpha>& fields) {
    fields.Optional("m_PlayOnAwake", &PulseAlpha::m_PlayOnAwake);
    fields.Optional("m_UseSharedMaterial", &PulseAlpha::m_UseSharedMaterial);
    fields.Optional("m_DisabledAlpha", &PulseAlpha::m_DisabledAlpha);
    fields.Optional("m_MinAlpha", &PulseAlpha::m_MinAlpha);
    fields.Optional("m_MaxAlpha", &PulseAlpha::m_MaxAlpha);
    fields.Optional("m_MinSpeed", &PulseAlpha::m_MinSpeed);
    fields.Optional("m_MaxSpeed", &PulseAlpha::m_MaxSpeed);
    fields.Optional("m_MinTimeOffset", &PulseAlpha::m_MinTimeOffset);
    fields.Optional("m_MaxTimeOffset", &PulseAlpha::m_MaxTimeOffset);
    fields.Optional("m_UseUnscaledTime", &PulseAlpha::m_UseUnscaledTime);
}

void PulseAlpha::Awake() {
    // Raising a maximum that lies below its minimum gives a fixed value: the defaults of 1 and 0
    // become the range 1 to 1.
    m_MaxSpeed = std::max(m_MinSpeed, m_MaxSpeed);
    m_MaxTimeOffset = std::max(m_MinTimeOffset, m_MaxTimeOffset);
    m_CurrentSpeed = Random::Range(m_MinSpeed, m_MaxSpeed);
    m_CurrentTimeOffset = Random::Range(m_MinTimeOffset, m_MaxTimeOffset);
    // Must precede SetIsEnabled, which draws the first alpha at once. Any speed set before Awake
    // has been replaced above.
    FindTarget();
    if (m_PlayOnAwake) SetIsEnabled(true);
}

void PulseAlpha::FindTarget() {
    if ((m_Sprite = GetComponentInChildren<TavixSprite>())) return;

    if ((m_LineRenderer = GetComponentInChildren<LineRenderer>())) {
        // The original alphas are kept because UpdateAlpha scales them anew each time.
        m_LineGradient = m_LineRenderer->ColorGradient();
    } else if ((m_Renderer = GetComponentInChildren<Renderer>())) {
        m_MaterialColor = (m_UseSharedMaterial ? m_Renderer->SharedMaterial() : m_Renderer->GetMaterial())->GetColor();
    }
}

void PulseAlpha::Update() {
    if (m_IsEnabled && !m_IsPaused && !PauseManager::Instance()->IsPaused()) UpdatePulse();
}

void PulseAlpha::SetIsEnabled(bool isEnabled) {
    if (std::exchange(m_IsEnabled, isEnabled) == isEnabled) return;

    if (isEnabled) {
        m_Timer = 0.0f;
        UpdatePulse();
    } else if (m_UseDisableAlphaOnDisabled) {
        UpdateAlpha(m_DisabledAlpha);
    }
}

float PulseAlpha::PulsedAlpha() const {
    // The offset is turned into radians: 0.25 begins at pi / 2, where the sine is 1 and the alpha
    // at its maximum.
    return Pulse(m_MinAlpha, m_MaxAlpha, m_Timer + m_CurrentTimeOffset * 2.0f * Mathf::Pi);
}

void PulseAlpha::UpdatePulse() {
    m_Timer += (m_UseUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * m_CurrentSpeed;
    UpdateAlpha(PulsedAlpha());
}

void PulseAlpha::UpdateDisabledPulse(float ratio) {
    // The timer stands still here. With a disabled alpha of 0 and a pulse at 0.8, a ratio of 0.5
    // shows 0.4.
    UpdateAlpha(Mathf::Lerp(m_DisabledAlpha, PulsedAlpha(), ratio));
}

void PulseAlpha::UpdateAlpha(float alpha) {
    // Skipped rather than clamped: with a maximum of 1.5, the last alpha in range stays up until
    // the wave comes back below 1.
    if (alpha < 0.0f || alpha > 1.0f) return;

    if (m_Sprite) {
        m_Sprite->SetAlpha(alpha);
    } else if (m_LineRenderer) {
        Gradient gradient = m_LineRenderer->ColorGradient();
        // Starting from the stored keys keeps the fade from compounding: a key of 0.5 at alpha 0.4
        // gives 0.2 on every call. The colour keys stay those the line has now.
        gradient.alphaKeys = m_LineGradient.alphaKeys;
        if (gradient.alphaKeys.empty()) gradient.alphaKeys.emplace_back();
        for (GradientAlphaKey& key : gradient.alphaKeys) key.alpha *= alpha;
        m_LineRenderer->SetColorGradient(gradient);
    } else if (m_Renderer) {
        const Ref<Material> material = m_UseSharedMaterial ? m_Renderer->SharedMaterial() : m_Renderer->GetMaterial();
        // Here the alpha is replaced, not scaled, and the colour is the one found in Awake, so
        // later colour changes are overwritten.
        material->SetColor(m_MaterialColor.WithAlpha(alpha));
    }
}
