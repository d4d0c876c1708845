#pragma once

namespace Engine {
class Material;
class Renderer;
class Texture;
}  // namespace Engine

/// Cuts a sprite to a mask texture that stands at an anchor in the world, one unit to a pixel.
class WorldSpaceMask : public Engine::Component {
public:
    static constexpr std::string_view DEFAULT_MASK_SHADER_NAME = "TavixSprite/UnlitBlendWorldSpaceMask";

    static void Describe(Engine::Fields<WorldSpaceMask>& fields);

    virtual void SetMask(Engine::Ref<Engine::Transform> maskAnchor, Engine::Ref<Engine::Texture> maskTexture);
    /// Masks the first renderer on or below this object, through a material of that renderer's own.
    void SetMaterial();
    virtual void UpdateMask(Engine::Material& material);

    Engine::Ref<Engine::Transform> MaskAnchor() const { return m_MaskAnchor; }
    void SetMaskAnchor(Engine::Ref<Engine::Transform> anchor) { m_MaskAnchor = anchor; }
    Engine::Ref<Engine::Texture> MaskTexture() const { return m_MaskTexture; }
    /// Ignored without a material.
    virtual void SetMaskTexture(Engine::Ref<Engine::Texture> texture);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void UseMaskShader();

    Engine::Ref<Engine::Transform> m_MaskAnchor;
    Engine::Ref<Engine::Texture> m_MaskTexture;
    std::string m_MaskShaderName{DEFAULT_MASK_SHADER_NAME};
    bool m_UseWorldScale = true;
    bool m_UseAnchorScale = false;
    Engine::Ref<Engine::Material> m_Material;
    Engine::Ref<Engine::Renderer> m_Renderer;
};
