/*
 * Passes a panel's cut-off settings to its material: the top cutoff and dimensions whenever they
 * are set, the two side limits only on frames where they have moved.
 */
#include "ui/widgets/effects/BackPanelMasking.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

using namespace Engine;

ENGINE_CLASS(BackPanelMasking, Component);

void BackPanelMasking::Describe(Fields<BackPanelMasking>& fields) {
    fields.Required("m_LimitLeft", &BackPanelMasking::m_LimitLeft);
    fields.Required("m_LimitRight", &BackPanelMasking::m_LimitRight);
    fields.Optional("m_TopRatioCutoff", &BackPanelMasking::m_TopRatioCutoff);
    fields.Optional("m_Dimensions", &BackPanelMasking::m_Dimensions);
    fields.Optional("m_ReplacementShader", &BackPanelMasking::m_ReplacementShader);
}

void BackPanelMasking::Awake() {
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    m_Material = renderer ? renderer->GetMaterial() : nullptr;
    // The shader is swapped before the setters below write their properties, so the values go to
    // the shader that will use them.
    if (m_Material && m_ReplacementShader) m_Material->SetShader(m_ReplacementShader);
    SetTopRatioCutoff(m_TopRatioCutoff);
    SetDimensions(m_Dimensions);
    // Both limits must be set, since they are read here even without a material. Their present
    // places count as already seen, so the first LateUpdate writes nothing unless one has moved.
    m_PreviousLeft = m_LimitLeft->Position().x;
    m_PreviousRight = m_LimitRight->Position().x;
}

void BackPanelMasking::SetTopRatioCutoff(float ratio) {
    // Kept even without a material, so a ratio set before Awake is sent from there.
    m_TopRatioCutoff = ratio;
    if (m_Material) m_Material->SetFloat(ShaderProperties::TOP_CUTOFF, ratio);
}

void BackPanelMasking::SetDimensions(Vector2 dimensions) {
    m_Dimensions = dimensions;
    if (m_Material) m_Material->SetVector(ShaderProperties::DIMENSIONS, {dimensions, 0.0f, 0.0f});
}

void BackPanelMasking::LateUpdate() {
    if (!m_Material) return;
    FollowLimit(*m_LimitLeft, m_PreviousLeft, ShaderProperties::LEFT_LIMIT);
    FollowLimit(*m_LimitRight, m_PreviousRight, ShaderProperties::RIGHT_LIMIT);
}

/// Until a limit moves, the material keeps its own value.
void BackPanelMasking::FollowLimit(const Transform& limit, float& previous, std::string_view property) {
    const float x = limit.Position().x;
    // The exchange stores the new x and returns the old one. Going from 1.0 to 1.5 writes 1.5
    // once; the next frame compares 1.5 with 1.5 and writes nothing.
    if (std::exchange(previous, x) != x) m_Material->SetFloat(property, x);
}
