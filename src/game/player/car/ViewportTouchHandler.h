#pragma once

#include <optional>

#include "core/touch/TouchableComponent.h"
#include "engine/scene/Component.h"

class PauseController;

/// Follows the steering finger. The run pauses when it lifts, and goes on when it comes down.
class ViewportTouchHandler final : public Engine::Component, public ITouchable {
public:
    static void Describe(Engine::Fields<ViewportTouchHandler>& fields);

    ViewportTouchHandler() : Component(Passive{}) {}

    /// The last point touched, which outlasts the touch.
    std::optional<Engine::Vector2> CurrentViewportPosition() const { return m_CurrentViewportPosition; }
    void HandleTouch(Engine::Vector2 screenPosition);

    bool OnTouchBegan(const TouchEvent& touch) override;
    void OnTouchMoved(const TouchEvent& touch) override { HandleTouch(touch.position); }
    void OnTouchEnded(const TouchEvent& touch) override;

private:
    void Awake() override;
    void OnDestroy() override { m_TouchableComponent.reset(); }

    Engine::Ref<PauseController> m_PauseController;

    std::optional<TouchableComponent> m_TouchableComponent;
    std::optional<Engine::Vector2> m_CurrentViewportPosition;
};
