/*
 * Replaces one named shader with another on its object and sets the main colour. Start does this
 * once, and LateUpdate repeats it when the renderer's shared material has lost either.
 */
#include "core/rendering/ShaderSwitcher.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/base/Log.h"
#include "engine/render/Shader.h"

using namespace Engine;
using namespace TavixStudios::Extensions;

ENGINE_CLASS(ShaderSwitcher, Component);

void ShaderSwitcher::Describe(Fields<ShaderSwitcher>& fields) {
    fields.Required("m_OriginalShaderName", &ShaderSwitcher::m_OriginalShaderName);
    fields.Required("m_NewShaderName", &ShaderSwitcher::m_NewShaderName);
    fields.Optional("m_MainColor", &ShaderSwitcher::m_MainColor);
}

void ShaderSwitcher::Start() {
    m_Renderer = GetComponent<Renderer>();
    SwitchShader();
}

void ShaderSwitcher::LateUpdate() {
    // Only the renderer that Start found is watched; with no renderer or no material there is
    // nothing to compare.
    const Ref<Material> material = m_Renderer ? m_Renderer->SharedMaterial() : nullptr;
    // Comparing first spares the replacement in frames where both the shader and the colour still
    // match.
    if (material && (material->GetShader() != Shader::Find(m_NewShaderName) || material->GetColor() != m_MainColor))
        SwitchShader();
}

void ShaderSwitcher::SwitchShader() {
    GameObjectExtensions::ReplaceShader(*GetGameObject(), Shader::Find(m_OriginalShaderName),
                                        Shader::Find(m_NewShaderName));
    GameObjectExtensions::ChangeShaderMainColor(*GetGameObject(), m_MainColor);
}

void ShaderSwitcher::OnValidate() {
    // A name that finds no shader is only reported; the fields keep their values.
    for (const std::string& name : {m_OriginalShaderName, m_NewShaderName}) {
        if (!Shader::Find(name)) Log::Error("There is no shader \"{}\".", name);
    }
}
