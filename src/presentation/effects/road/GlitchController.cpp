/*
 * Runs a timed glitch by switching a shader keyword and the main camera's effect on together,
 * feeding the shader a curve-shaped strength while the timer runs, and switching both off at its
 * end.
 */
#include "presentation/effects/road/GlitchController.h"

#include "engine/render/Material.h"
#include "presentation/capture/PostProcessEffect.h"

using namespace Engine;

namespace TavixStudios::Velkar {

ENGINE_CLASS(GlitchController, Component);

void GlitchController::Describe(Fields<GlitchController>& fields) {
    fields.Required("m_IntensityCurve", &GlitchController::m_IntensityCurve);
    fields.Required("m_Material", &GlitchController::m_Material);
}

void GlitchController::StartGlitch(float intensity, float duration) {
    m_Intensity = intensity;
    SetGlitching(true);
    m_DurationTimer.Start(duration);
}

// Destruction comes through here too, because the keyword and the camera's effect are set on other
// objects and would otherwise stay on.
void GlitchController::StopGlitch() {
    m_Intensity = BASE_INTENSITY;
    m_DurationTimer.Reset();
    SetGlitching(false);
}

void GlitchController::SetGlitching(bool isGlitching) {
    if (m_Material) m_Material->SetKeyword(GLITCH_KEYWORD, isGlitching);
    // The extra pass over the whole screen is paid for only while it shows.
    if (const auto effect = PostProcessEffect::OfMainCamera()) effect->SetPostProcessEnabled(isGlitching);
}

void GlitchController::Update() {
    if (!m_DurationTimer.IsStarted()) return;
    m_DurationTimer.Update();
    if (m_DurationTimer.IsDone()) return StopGlitch();
    // The curve is read at the timer's ratio and scales the requested strength: an intensity of 2
    // where the curve gives 0.5 writes 1.
    m_Material->SetFloat(INTENSITY_KEY, m_Intensity * m_IntensityCurve.Evaluate(m_DurationTimer.Ratio()));
}

}  // namespace TavixStudios::Velkar
