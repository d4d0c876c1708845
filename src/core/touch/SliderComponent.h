/*
 * Forwards a claimed finger's landing, moves and end to an owner that implements ITouchable, and
 * reports a cancel as an end. The owner is cast at construction, which throws if it lacks that
 * interface.
 */
#pragma once

#include "core/touch/BaseTouchComponent.h"
#include "core/touch/ITouchable.h"

/// Passes one finger at a time on to its owner.
class SliderComponent final : public BaseTouchComponent {
public:
    explicit SliderComponent(Engine::Component& owner)
        : BaseTouchComponent(&owner, true),
          m_DraggableObj(Require<ITouchable>(
              owner, "The object must implement the draggable interface to use a draggable component.")) {}

    bool FingerBegin(const TouchEvent& touch) override {
        // While a finger is held, another is refused without asking the owner.
        return !HoldsAnyFinger() && m_DraggableObj.OnTouchBegan(touch);
    }
    void FingerMove(const TouchEvent& touch) override { m_DraggableObj.OnTouchMoved(touch); }
    void FingerEnd(const TouchEvent& touch) override { m_DraggableObj.OnTouchEnded(touch); }
    void FingerCancel(const TouchEvent& touch) override { m_DraggableObj.OnTouchEnded(touch); }

private:
    ITouchable& m_DraggableObj;
};
