#pragma once

#include "engine/canvas/EventSystem.h"

namespace Engine {
class Canvas;
}

namespace TavixStudios::TavixUI {

/// The toolkit's event system, whose drag threshold is a physical length on the screen.
class TXUIEventSystem final : public Engine::EventSystem {
public:
    static void Describe(Engine::Fields<TXUIEventSystem>& fields);

    /// In the current event system, when there is one.
    static void SetSelectedGameObject(Engine::Ref<Engine::GameObject> selected);
    void SetPhysicalDragThreshold(const Engine::Ref<Engine::Canvas>& canvas, float thresholdInches);
    static int InchesToPixels(float orthographicSize, float inches);

private:
    void Start() override;

    Engine::Ref<Engine::Canvas> m_Canvas;
    float m_ThresholdInches = 0.5f;
};

}  // namespace TavixStudios::TavixUI
