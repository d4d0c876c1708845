#pragma once

#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

/// Writes a keyed value to one property of a material that only its renderers share.
class TimelineShaderFloat final : public Engine::Component {
public:
    static void Describe(Engine::Fields<TimelineShaderFloat>& fields);

    enum class eInitilizationLocation { AWAKE, START };
    friend ENGINE_ENUM(eInitilizationLocation, AWAKE, START);

    /// Puts a copy of the main renderer's material on all the renderers.
    void InitilizeRenderers();

    eInitilizationLocation InitilizationMode = eInitilizationLocation::AWAKE;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    Engine::Ref<Engine::Renderer> m_MainRenderer;
    std::vector<Engine::Ref<Engine::Renderer>> m_AdditionalRenderers;
    std::string m_ShaderProperty;
    float m_Value = 0.0f;
    Engine::Owned<Engine::Material> m_Material;
};
