#pragma once

#include "core/touch/BaseTouchComponent.h"
#include "core/touch/ITouchable.h"
#include "engine/render/Camera.h"

/// Moves its owner's object with one finger, along the chosen axes.
class DraggableComponent final : public BaseTouchComponent {
public:
    enum class eDragAxis { X_AXIS, Y_AXIS, Z_AXIS, XY_AXIS, XZ_AXIS, YZ_AXIS, ALL_AXIS };
    friend ENGINE_ENUM(eDragAxis, X_AXIS, Y_AXIS, Z_AXIS, XY_AXIS, XZ_AXIS, YZ_AXIS, ALL_AXIS);

    explicit DraggableComponent(ITouchable& owner, Engine::Ref<Engine::Camera> camera = Engine::Camera::Main());

    eDragAxis Axis() const { return m_Axis; }
    void SetAxis(eDragAxis axis) { m_Axis = axis; }

    bool FingerBegin(const TouchEvent& touch) override;
    void FingerMove(const TouchEvent& touch) override;
    void FingerEnd(const TouchEvent& touch) override { m_DraggableObj.OnTouchEnded(touch); }
    void FingerCancel(const TouchEvent& touch) override { m_DraggableObj.OnTouchEnded(touch); }

    Engine::Ref<Engine::Camera> m_AssignedCamera;

private:
    /// The finger's place in the world, with 0 on the axes that are held.
    Engine::Vector3 DraggedPart(const TouchEvent& touch) const;

    ITouchable& m_DraggableObj;
    Engine::Vector3 m_Offset{0.0f};
    float m_ScreenDepth = 0.0f;
    eDragAxis m_Axis = eDragAxis::ALL_AXIS;
};
