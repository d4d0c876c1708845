/*
 * Places a mask texture in the world by sending its centre and size to a material in each late
 * update. Awake settles on a material and gives it the mask shader and texture; SetMaterial can
 * later move the mask to a child renderer's material. The anchor gives the centre, and the
 * texture's size times a chosen scale gives the extent.
 */
#include "presentation/capture/WorldSpaceMask.h"

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

using namespace Engine;

ENGINE_CLASS(WorldSpaceMask, Component);

void WorldSpaceMask::Describe(Fields<WorldSpaceMask>& fields) {
    fields.Optional("m_MaskAnchor", &WorldSpaceMask::m_MaskAnchor);
    fields.Optional("m_MaskTexture", &WorldSpaceMask::m_MaskTexture);
    fields.Optional("m_MaskShaderName", &WorldSpaceMask::m_MaskShaderName);
    fields.Optional("m_UseWorldScale", &WorldSpaceMask::m_UseWorldScale);
    fields.Optional("m_UseAnchorScale", &WorldSpaceMask::m_UseAnchorScale);
    fields.Optional("m_Material", &WorldSpaceMask::m_Material);
    fields.Optional("m_Renderer", &WorldSpaceMask::m_Renderer);
}

void WorldSpaceMask::Awake() {
    // An assigned material wins over the renderer's shared one.
    if (!m_Material && m_Renderer) m_Material = m_Renderer->SharedMaterial();
    UseMaskShader();
    SetMask(m_MaskAnchor, m_MaskTexture);
}

void WorldSpaceMask::SetMaterial() {
    const Ref<Renderer> renderer = GetComponentInChildren<Renderer>();
    if (!renderer) return;
    m_Material = renderer->GetMaterial();
    UseMaskShader();
    // The new material has not been given the mask yet, so the held texture is sent again.
    SetMaskTexture(m_MaskTexture);
}

void WorldSpaceMask::UseMaskShader() {
    // An empty shader name leaves the material with the shader it has.
    if (m_Material && !m_MaskShaderName.empty() && m_Material->Name() != m_MaskShaderName) {
        m_Material->SetShader(Shader::Find(m_MaskShaderName));
    }
}

void WorldSpaceMask::SetMask(Ref<Transform> maskAnchor, Ref<Texture> maskTexture) {
    m_MaskAnchor = maskAnchor;
    SetMaskTexture(maskTexture);
}

void WorldSpaceMask::SetMaskTexture(Ref<Texture> texture) {
    if (!m_Material) return;
    m_MaskTexture = texture;
    m_Material->SetTexture("_MaskTex", texture);
}

void WorldSpaceMask::LateUpdate() {
    if (m_Material) UpdateMask(*m_Material);
}

void WorldSpaceMask::OnDestroy() {
    m_MaskAnchor = nullptr;
    m_MaskTexture = nullptr;
}

void WorldSpaceMask::UpdateMask(Material& material) {
    // With no anchor or texture the material keeps the last centre and size it was sent.
    if (!m_MaskAnchor || !m_MaskTexture) return;
    Vector3 scale = Vectors::One;
    // This object's scale takes precedence; the anchor's counts only when m_UseWorldScale is off,
    // and with both off one pixel stays one unit.
    if (m_UseWorldScale) {
        scale = GetTransform()->WorldScale();
    } else if (m_UseAnchorScale) {
        scale = m_MaskAnchor->WorldScale();
    }
    material.SetVector("_MaskCenter", {m_MaskAnchor->Position(), 0.0f});
    // A texture of 128 by 64 at a scale of (2, 0.5) masks an area of 256 by 32.
    material.SetVector("_MaskSize", {m_MaskTexture->Width() * scale.x, m_MaskTexture->Height() * scale.y, 0.0f, 0.0f});
}
