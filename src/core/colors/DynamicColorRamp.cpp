/*
 * Shows a ramp on one renderer without altering the material that other renderers may share. Awake
 * finds the renderer and calls UpdateMaterial, which passes the ramp texture to
 * SetMaterialTexture; that swaps in a private copy the first time, and OnDisable swaps the source
 * back.
 */
#include "core/colors/DynamicColorRamp.h"

ENGINE_CLASS(DynamicColorRamp, Engine::Component);

void DynamicColorRamp::Describe(Engine::Fields<DynamicColorRamp>& fields) {
    fields.Optional("m_Resource", &DynamicColorRamp::m_Resource);
    fields.Optional("m_TexturePropertyName", &DynamicColorRamp::m_TexturePropertyName);
    fields.Optional("m_Renderer", &DynamicColorRamp::m_Renderer);
}

void DynamicColorRamp::Awake() {
    // A renderer set in the content takes precedence.
    if (!m_Renderer) m_Renderer = GetComponent<Engine::Renderer>();
    UpdateMaterial();
}

void DynamicColorRamp::UpdateMaterial() {
    if (!IsEnabled() || !m_Renderer || m_TexturePropertyName.empty()) return;
    SetMaterialTexture(m_Renderer, m_TexturePropertyName, GetTexture());
}

void DynamicColorRamp::SetMaterialTexture(Engine::Ref<Engine::Renderer> renderer, const std::string& propertyName,
                                          Engine::Ref<Engine::Texture> texture) {
    if (!renderer) return;
    // The source is remembered before the swap, because OnDisable needs it to undo the change.
    if (!m_NewMaterial) {
        m_SourceMaterial = renderer->SharedMaterial();
        if (!m_SourceMaterial) return;
        m_NewMaterial = Engine::Create<Engine::Material>();
        m_NewMaterial->CopyFrom(*m_SourceMaterial);
        renderer->SetSharedMaterial(m_NewMaterial);
    }
    if (m_NewMaterial->HasProperty(propertyName)) m_NewMaterial->SetTexture(propertyName, texture);
}

void DynamicColorRamp::OnDisable() {
    if (!m_Renderer || !m_SourceMaterial || m_Renderer->SharedMaterial() == m_SourceMaterial) return;
    // The renderer gets its source back before the copy is released. With both members cleared,
    // the next update makes a new copy.
    m_Renderer->SetSharedMaterial(std::exchange(m_SourceMaterial, nullptr));
    m_NewMaterial.Reset();
}
