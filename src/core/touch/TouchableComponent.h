#pragma once

#include "core/touch/BaseTouchComponent.h"
#include "core/touch/ITouchable.h"

/// Passes fingers on to its owner, who hears the end of one once, whether it was lifted or cancelled.
class TouchableComponent final : public BaseTouchComponent {
public:
    enum class TouchableComponentState { TouchBegan, TouchMoved, TouchEnded, TouchCancel };

    TouchableComponent(Engine::Component& owner, bool swallowsTouches);

    bool FingerBegin(const TouchEvent& touch) override;
    void FingerMove(const TouchEvent& touch) override;
    void FingerEnd(const TouchEvent& touch) override;
    void FingerCancel(const TouchEvent& touch) override;

    TouchableComponentState m_TouchComponentState = TouchableComponentState::TouchCancel;

private:
    ITouchable& m_DraggableObj;
};
