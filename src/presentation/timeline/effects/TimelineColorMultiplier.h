#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Renderer;
class Shader;
}  // namespace Engine

namespace TavixStudios::Velkar::Timeline {

/// Brightens shared materials, and with them everything else that is drawn with those.
class TimelineColorMultiplier final : public Engine::Component {
public:
    static void Describe(Engine::Fields<TimelineColorMultiplier>& fields);

    static constexpr const char* MULTIPLY_PROPERTY = "_Multiplier";

    /// Gives m_MultiplyShader to the materials that lack the property.
    void SetColorMultuplyShader();
    void SetColorMultiplyValue(float value);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override { SetColorMultiplyValue(1.0f); }

    std::vector<Engine::Ref<Engine::Renderer>> m_Renderers;
    float m_Value = 0.0f;
    bool m_MultiplyEnabled = false;
    bool m_OverrideShader = false;
    Engine::Ref<Engine::Shader> m_MultiplyShader;
};

}  // namespace TavixStudios::Velkar::Timeline
