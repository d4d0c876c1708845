/*
 * Copies the positions of marker transforms into the renderer's material in every LateUpdate, so
 * markers may move freely. The shader that reads them is set separately by SetShader, from Awake
 * or by a caller.
 */
#include "presentation/transitions/ClipLine.h"

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

using namespace Engine;

ENGINE_CLASS(ClipLine, Component);

void ClipLine::Describe(Fields<ClipLine>& fields) {
    fields.Required("m_ClipShader", &ClipLine::m_ClipShader);
    fields.Required("m_Renderer", &ClipLine::m_Renderer);
    fields.Required("m_LineStart", &ClipLine::m_LineStart);
    fields.Required("m_LineEnd", &ClipLine::m_LineEnd);
    fields.Optional("m_LeftClip", &ClipLine::m_LeftClip);
    fields.Optional("m_RightClip", &ClipLine::m_RightClip);
    fields.Optional("m_FadeStart", &ClipLine::m_FadeStart);
    fields.Optional("m_MaxFade", &ClipLine::m_MaxFade);
    fields.Optional("m_SetShaderOnAwake", &ClipLine::m_SetShaderOnAwake);
}

void ClipLine::Awake() {
    m_ClipVector = DEFAULT_CLIP_FADE_VECTOR;
    if (m_SetShaderOnAwake) SetShader();
}

void ClipLine::SetShader() {
    // Without a material nothing is set, and LateUpdate does not make up for it later.
    if (const Ref<Material> material = m_Renderer->GetMaterial()) material->SetShader(m_ClipShader);
}

void ClipLine::LateUpdate() {
    const Ref<Material> material = m_Renderer->GetMaterial();
    if (!material) return;

    material->SetVector(LINE_START_PROPERTY_KEY, {m_LineStart->Position(), 0.0f});
    material->SetVector(LINE_END_PROPERTY_KEY, {m_LineEnd->Position(), 0.0f});
    // The three optional markers count only together; with one unset, m_MaxFade is not read
    // either. Markers at x -3, 4 and 2 with a fade of 0.5 give {-3, 4, 2, 0.5}.
    if (m_LeftClip && m_RightClip && m_FadeStart) {
        m_ClipVector = {m_LeftClip->Position().x, m_RightClip->Position().x, m_FadeStart->Position().x, m_MaxFade};
    }
    material->SetVector(CLIP_FADE_PROPERTY_KEY, m_ClipVector);
}
