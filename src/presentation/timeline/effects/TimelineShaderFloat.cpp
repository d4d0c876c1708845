/*
 * Gives a main renderer and any additional ones a single copy of the main material, then writes a
 * keyed value to it in each Update. InitilizationMode selects whether Awake or Start makes the
 * copy.
 */
#include "presentation/timeline/effects/TimelineShaderFloat.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

using namespace Engine;

ENGINE_CLASS(TimelineShaderFloat, Component);

void TimelineShaderFloat::Describe(Fields<TimelineShaderFloat>& fields) {
    fields.Optional("m_MainRenderer", &TimelineShaderFloat::m_MainRenderer);
    fields.Optional("m_Renderer", &TimelineShaderFloat::m_MainRenderer).NotCopied();  // its name in older content
    fields.Optional("m_AdditionalRenderers", &TimelineShaderFloat::m_AdditionalRenderers);
    fields.Required("m_ShaderProperty", &TimelineShaderFloat::m_ShaderProperty);
    fields.Optional("m_Value", &TimelineShaderFloat::m_Value);
    fields.Optional("InitilizationMode", &TimelineShaderFloat::InitilizationMode);
}

void TimelineShaderFloat::Awake() {
    if (InitilizationMode == eInitilizationLocation::AWAKE) InitilizeRenderers();
}

void TimelineShaderFloat::Start() {
    if (InitilizationMode == eInitilizationLocation::START) InitilizeRenderers();
}

void TimelineShaderFloat::Update() {
    // There is no material until InitilizeRenderers has succeeded, and until then the value goes
    // nowhere.
    if (m_Material) m_Material->SetFloat(m_ShaderProperty, m_Value);
}

void TimelineShaderFloat::InitilizeRenderers() {
    // Without a main renderer there is nothing to copy, so the additional ones keep their
    // materials too.
    if (!m_MainRenderer) {
        Log::Error("{} has no renderer to give {} to.", GetGameObject()->Name(), m_ShaderProperty);
        return;
    }
    // Working on a copy keeps the value away from other users of the original.
    m_Material = Clone(m_MainRenderer->SharedMaterial());
    m_MainRenderer->SetSharedMaterial(m_Material);
    for (const auto& renderer : m_AdditionalRenderers) {
        // Replaces whatever material the renderer had, so one write in Update reaches them all.
        if (renderer) renderer->SetSharedMaterial(m_Material);
    }
}
