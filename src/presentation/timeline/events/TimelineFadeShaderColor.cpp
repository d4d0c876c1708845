/*
 * Puts a shader and a colour on each renderer's material at the start, then drives the shader's
 * _Ratio from the fade's alpha, held between two limits.
 */
#include "presentation/timeline/events/TimelineFadeShaderColor.h"

#include "engine/assets/Fields.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

using namespace Engine;

namespace TavixStudios::Utilities::Timeline {

ENGINE_CLASS(TimelineFadeShaderColor, TimelineBaseFadeEvent);

void TimelineFadeShaderColor::Describe(Fields<TimelineFadeShaderColor>& fields) {
    fields.Optional("m_Renderers", &TimelineFadeShaderColor::m_Renderers);
    fields.Required("m_Shader", &TimelineFadeShaderColor::m_Shader);
    fields.Optional("m_Color", &TimelineFadeShaderColor::m_Color);
    fields.Optional("m_MaxRatio", &TimelineFadeShaderColor::m_MaxRatio);
    fields.Optional("m_MinRatio", &TimelineFadeShaderColor::m_MinRatio);
}

void TimelineFadeShaderColor::Initialize() {
    for (const auto& renderer : m_Renderers) {
        if (!renderer) continue;
        renderer->GetMaterial()->SetShader(m_Shader);
        renderer->GetMaterial()->SetColor(m_Color);
    }
    // Comes last because it sets the first _Ratio, which has to land on the material after its
    // shader is replaced.
    TimelineBaseFadeEvent::Initialize();
}

void TimelineFadeShaderColor::OnFadeUpdate(float alpha) {
    try {
        // The alpha is clamped, not rescaled: with limits 0.2 and 0.8, an alpha of 0.1 gives 0.2
        // and 0.5 stays 0.5, so the ratio rests at a limit for part of the fade.
        for (const auto& renderer : m_Renderers)
            renderer->GetMaterial()->SetFloat("_Ratio", Mathf::Clamp(alpha, m_MinRatio, m_MaxRatio));
    } catch (const NullReference& error) {
        Log::Warning("Warning, we are trying to fade something that doesn't exist anymore. Error message: {0}",
                     error.what());
    }
}

}  // namespace TavixStudios::Utilities::Timeline
