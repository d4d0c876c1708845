#pragma once

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasImage;
}

/// Fades a canvas image in: each frame covers a share of what is left to its end alpha.
class UIImageAlpha final : public Engine::Component {
public:
    UIImageAlpha() : Component(Passive{}) {}
    static void Describe(Engine::Fields<UIImageAlpha>& fields);
    void StartFadeIn();

private:
    void Awake() override;
    void OnDisable() override;
    static Engine::Routine FadeIn(Engine::Ref<UIImageAlpha> self);

    Engine::Ref<Engine::CanvasImage> m_TargetImage;
    float m_StartAlpha = 0;
    float m_EndAlpha = 1;
    float m_Speed = 3;
    Engine::Color m_StartColor = Engine::Color::White;
};
