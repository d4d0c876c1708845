#include "core/colors/DynamicColorRamp.h"

ENGINE_CLASS(DynamicColorRamp, Engine::Component);

void DynamicColorRamp::Describe(Engine::Fields<DynamicColorRamp>& fields) {
    fields.Optional("m_Resource", &DynamicColorRamp::m_Resource);
    fields.Optional("m_TexturePropertyName", &DynamicColorRamp::m_TexturePropertyName);
    fields.Optional("m_Renderer", &DynamicColorRamp::m_Renderer);
}

void DynamicColorRamp::Awake() {
    if (!m_Renderer) m_Renderer = GetComponent<Engine::Renderer>();
    UpdateMaterial();
}

void DynamicColorRamp::UpdateMaterial() {
    if (!IsEnabled() || !m_Renderer || m_TexturePropertyName.empty()) return;

    if (!m_NewMaterial) {
        m_SourceMaterial = m_Renderer->SharedMaterial();
        if (!m_SourceMaterial) return;
        m_NewMaterial = Engine::Create<Engine::Material>();
        m_NewMaterial->CopyFrom(*m_SourceMaterial);
        m_Renderer->SetSharedMaterial(m_NewMaterial);
    }
    if (m_NewMaterial->HasProperty(m_TexturePropertyName))
        m_NewMaterial->SetTexture(m_TexturePropertyName, GetTexture());
}

void DynamicColorRamp::OnDisable() {
    if (!m_Renderer || !m_SourceMaterial || m_Renderer->SharedMaterial() == m_SourceMaterial) return;
    m_Renderer->SetSharedMaterial(std::exchange(m_SourceMaterial, nullptr));
    m_NewMaterial.Reset();
}
