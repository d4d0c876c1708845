#pragma once

#include "engine/assets/Fields.h"
#include "engine/render/Renderer.h"

/// Keeps its object's renderers on a shader and a colour, even when somebody gives them another material.
class ShaderSwitcher final : public Engine::Component {
public:
    static void Describe(Engine::Fields<ShaderSwitcher>& fields);

    void SwitchShader();

    void OnValidate() override;

private:
    void Start() override;
    void LateUpdate() override;

    std::string m_OriginalShaderName;
    std::string m_NewShaderName;
    Engine::Color m_MainColor = Engine::Color::White;
    Engine::Ref<Engine::Renderer> m_Renderer;
};
