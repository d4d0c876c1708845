#include "presentation/effects/road/GlitchController.h"

#include "engine/render/Material.h"

using namespace Engine;

ENGINE_CLASS(GlitchController, Component);

void GlitchController::Describe(Fields<GlitchController>& fields) {
    fields.Required("m_IntensityCurve", &GlitchController::m_IntensityCurve);
    fields.Required("m_Material", &GlitchController::m_Material);
}

void GlitchController::StartGlitch(float intensity, float duration) {
    m_Intensity = intensity;
    m_Material->EnableKeyword(GLITCH_KEYWORD);
    m_DurationTimer.Start(duration);
}

void GlitchController::StopGlitch() {
    m_DurationTimer.Reset();
    if (m_Material) m_Material->DisableKeyword(GLITCH_KEYWORD);
}

void GlitchController::Update() {
    if (!m_DurationTimer.IsStarted()) return;
    m_DurationTimer.Update();
    if (m_DurationTimer.IsDone()) return StopGlitch();
    m_Material->SetFloat(INTENSITY_KEY, m_Intensity * m_IntensityCurve.Evaluate(m_DurationTimer.Ratio()));
}
