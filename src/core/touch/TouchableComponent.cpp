/*
 * Forwards began, moved and ended touches to the ITouchable required of the owner at construction,
 * and keeps the latest phase so that an end and a cancel for the same touch reach it as a single
 * OnTouchEnded.
 */
#include "core/touch/TouchableComponent.h"

using enum TouchableComponent::TouchableComponentState;

TouchableComponent::TouchableComponent(Engine::Component& owner, bool swallowsTouches)
    : BaseTouchComponent(&owner, swallowsTouches),
      m_DraggableObj(Require<ITouchable>(
          owner,
          "The object must implement the draggable interface to use a TouchableComponent. For: " + owner.Name())) {}

bool TouchableComponent::FingerBegin(const TouchEvent& touch) {
    m_TouchComponentState = TouchBegan;
    return m_DraggableObj.OnTouchBegan(touch);
}

void TouchableComponent::FingerMove(const TouchEvent& touch) {
    m_TouchComponentState = TouchMoved;
    m_DraggableObj.OnTouchMoved(touch);
}

void TouchableComponent::FingerEnd(const TouchEvent& touch) {
    // The state starts as TouchCancel, so an end that comes before the first begin is ignored too.
    if (m_TouchComponentState == TouchCancel) return;
    m_TouchComponentState = TouchEnded;
    m_DraggableObj.OnTouchEnded(touch);
}

void TouchableComponent::FingerCancel(const TouchEvent& touch) {
    if (m_TouchComponentState == TouchEnded) return;
    m_TouchComponentState = TouchCancel;
    m_DraggableObj.OnTouchEnded(touch);
}
