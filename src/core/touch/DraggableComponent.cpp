/*
 * Drags an object by one finger: the landing records the object's screen depth and its offset from
 * the finger's world position, and each move adds that offset to the new position.
 */
#include "core/touch/DraggableComponent.h"

#include "engine/scene/Transform.h"

using Engine::Vector3;

DraggableComponent::DraggableComponent(ITouchable& owner, Engine::Ref<Engine::Camera> camera)
    : BaseTouchComponent(dynamic_cast<Engine::Component*>(&owner), true),
      m_AssignedCamera(camera),
      m_DraggableObj(owner) {}

bool DraggableComponent::FingerBegin(const TouchEvent& touch) {
    if (HoldsAnyFinger() || !m_DraggableObj.OnTouchBegan(touch)) return false;

    const Vector3 position = m_Owner->GetTransform()->Position();
    m_ScreenDepth = m_AssignedCamera->WorldToScreenPoint(position).z;
    // On a held axis the offset is the object's own coordinate. On X_AXIS, an object at (5, 2, 0)
    // and a finger at (4, 1, 0) give (1, 2, 0); a finger at (7, 9, 0) then puts the object at (8,
    // 2, 0).
    m_Offset = position - DraggedPart(touch);
    return true;
}

void DraggableComponent::FingerMove(const TouchEvent& touch) {
    if (!m_Owner) return;
    m_Owner->GetTransform()->SetPosition(m_Offset + DraggedPart(touch));
    m_DraggableObj.OnTouchMoved(touch);
}

Vector3 DraggableComponent::DraggedPart(const TouchEvent& touch) const {
    // Indexed by eDragAxis, so the order must match the enum.
    static constexpr Vector3 kMasks[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
    return m_AssignedCamera->ScreenToWorldPoint(Vector3(touch.position, m_ScreenDepth)) *
           kMasks[static_cast<int>(m_Axis)];
}
