#pragma once

#include "core/colors/ColorRampResource.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

/// Gives its renderer a copy of its material with the ramp in one texture slot, until it is disabled.
class DynamicColorRamp final : public Engine::Component {
public:
    static void Describe(Engine::Fields<DynamicColorRamp>& fields);

    DynamicColorRamp() : Component(Passive{}) {}

    Engine::Ref<ColorRampResource> Resource() const { return m_Resource; }
    void SetResource(Engine::Ref<ColorRampResource> resource) { m_Resource = resource; }
    Engine::Ref<Engine::Texture> GetTexture() const { return m_Resource ? m_Resource->GetTexture() : nullptr; }

    /// Enabling the component again does not do this by itself.
    void UpdateMaterial();
    /// The first call gives the renderer a copy of its material; a material without the slot is left as it is.
    void SetMaterialTexture(Engine::Ref<Engine::Renderer> renderer, const std::string& propertyName,
                            Engine::Ref<Engine::Texture> texture);

private:
    void Awake() override;
    void OnDisable() override;

    Engine::Ref<ColorRampResource> m_Resource;
    std::string m_TexturePropertyName = "_RampTex";
    Engine::Ref<Engine::Renderer> m_Renderer;

    Engine::Owned<Engine::Material> m_NewMaterial;
    Engine::Ref<Engine::Material> m_SourceMaterial;
};
