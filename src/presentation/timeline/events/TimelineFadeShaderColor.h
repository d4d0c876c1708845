#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "presentation/timeline/events/TimelineBaseFadeEvent.h"

namespace Engine {
class Renderer;
class Shader;
}  // namespace Engine

namespace TavixStudios::Utilities::Timeline {

/// Gives renderers a shader that mixes in a colour, and fades how much.
class TimelineFadeShaderColor final : public TimelineBaseFadeEvent {
public:
    static void Describe(Engine::Fields<TimelineFadeShaderColor>& fields);

private:
    void Initialize() override;
    void OnFadeUpdate(float alpha) override;

    std::vector<Engine::Ref<Engine::Renderer>> m_Renderers;
    Engine::Ref<Engine::Shader> m_Shader;
    Engine::Color m_Color = Engine::Color::White;
    float m_MaxRatio = 1.0f;
    float m_MinRatio = 0.0f;
};

}  // namespace TavixStudios::Utilities::Timeline
