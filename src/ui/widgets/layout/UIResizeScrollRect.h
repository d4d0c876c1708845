#pragma once

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasRect;
}

/// Lowers the bottom of a scroll rectangle when its parent holds more than one child.
class UIResizeScrollRect final : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIResizeScrollRect>& fields);
    static constexpr float LOWERED_BOTTOM = -275;

private:
    void Start() override;

    Engine::Ref<Engine::CanvasRect> m_ScrollRect;
};
