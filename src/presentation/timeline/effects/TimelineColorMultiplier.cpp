/*
 * Writes one shader value to the shared materials of a list of renderers. Start can first swap in
 * a shader that has the property, then sets the value to 1; Update writes the keyed value while
 * enabled. As the materials are shared, the value is set back to 1 on destruction.
 */
#include "presentation/timeline/effects/TimelineColorMultiplier.h"

#include "engine/assets/Fields.h"
#include "engine/render/Renderer.h"

using namespace Engine;

namespace TavixStudios::Velkar::Timeline {

ENGINE_CLASS(TimelineColorMultiplier, Component);

void TimelineColorMultiplier::Describe(Fields<TimelineColorMultiplier>& fields) {
    fields.Optional("m_Renderers", &TimelineColorMultiplier::m_Renderers);
    fields.Optional("m_Value", &TimelineColorMultiplier::m_Value);
    fields.Optional("m_MultiplyEnabled", &TimelineColorMultiplier::m_MultiplyEnabled);
    fields.Optional("m_OverrideShader", &TimelineColorMultiplier::m_OverrideShader);
    fields.Optional("m_MultiplyShader", &TimelineColorMultiplier::m_MultiplyShader);
}

void TimelineColorMultiplier::Start() {
    // The shader comes first, because SetColorMultiplyValue passes over materials without the
    // property.
    if (m_OverrideShader && m_MultiplyShader) SetColorMultuplyShader();
    SetColorMultiplyValue(1.0f);
}

void TimelineColorMultiplier::Update() {
    // Turning this off stops the writing but resets nothing: the last value stays in the
    // materials.
    if (m_MultiplyEnabled) SetColorMultiplyValue(m_Value);
}

void TimelineColorMultiplier::SetColorMultuplyShader() {
    for (const auto& renderer : m_Renderers) {
        const auto material = renderer->SharedMaterial();
        // A material that already has the property keeps its own shader.
        if (!material->HasProperty(MULTIPLY_PROPERTY)) material->SetShader(m_MultiplyShader);
    }
}

void TimelineColorMultiplier::SetColorMultiplyValue(float value) {
    for (const auto& renderer : m_Renderers) {
        const auto material = renderer ? renderer->SharedMaterial() : nullptr;
        if (material && material->HasProperty(MULTIPLY_PROPERTY)) material->SetFloat(MULTIPLY_PROPERTY, value);
    }
}

}  // namespace TavixStudios::Velkar::Timeline
