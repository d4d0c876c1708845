#pragma once

#include "core/touch/BaseTouchable.h"
#include "core/touch/ITouchable.h"
#include "core/touch/TouchableComponent.h"

class BaseItemController;
namespace Engine {
class Camera;
}

/// A list's drag input, on an object whose collider covers its touch area. It swallows nothing, so put it before the
/// list's containers: they and their buttons then get the same touches.
class ScrollTouchController : public BaseTouchable, public ITouchable {
public:
    enum class TouchStates { TouchStart, TouchMove, TouchEnd, TouchFail };
    enum class TouchSubStates { TouchFail, TouchScroll, TouchOutside };

    static void Describe(Engine::Fields<ScrollTouchController>& fields);

    TouchStates TouchState() const { return m_TouchState; }
    TouchSubStates TouchSubState() const { return m_TouchSubState; }
    /// Where this object would be, had it followed the finger.
    Engine::Vector3 DragPositionOffSet() const { return m_DragPositionOffset; }
    void SetDragPositionOffSet(Engine::Vector3 position) { m_DragPositionOffset = position; }
    Engine::Vector2 DragDeltaTolerance() const { return m_DragDeltaTolerance; }

    virtual void RegisterTouchComponent();
    virtual void UnregisterTouchComponent() { m_TouchComponent.reset(); }
    void CancelTouches();

    bool OnTouchBegan(const TouchEvent& touch) final;
    void OnTouchMoved(const TouchEvent& touch) override;
    void OnTouchEnded(const TouchEvent& touch) override;

protected:
    /// The list observes its drag input.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// Across the axis only: along it a finger may go anywhere.
    virtual bool IsTouchInsideCollider(const TouchEvent& touch) const;

private:
    Engine::Vector3 WorldPointOf(const TouchEvent& touch) const;

    Engine::Ref<BaseItemController> m_ScrollItemController;
    Engine::Ref<Engine::Camera> m_AssignedCamera;
    bool m_DraggingOutsideCancels = true;
    bool m_HandleMutipleTouch = true;
    bool m_CancelPreviousTouches = true;
    Engine::Vector2 m_DragDeltaTolerance{10.0f};
    float m_TouchFactor = 1.0f;

    std::optional<TouchableComponent> m_TouchComponent;
    Engine::Vector3 m_LastTouchedPosition;  // where the finger landed
    Engine::Vector3 m_OffSet;               // this object less the finger's point at its depth, at touch-down
    Engine::Vector3 m_ScreenPoint;          // this object on the screen at touch-down; its depth is kept
    Engine::Vector3 m_DragPositionOffset;
    TouchStates m_TouchState = TouchStates::TouchStart;
    TouchSubStates m_TouchSubState = TouchSubStates::TouchFail;
};
