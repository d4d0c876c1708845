/*
 * Gives a derived class one hook for each touch, button and scroll report, so that it overrides
 * just those it cares about. Reports come in through OnNotify, and the private Dispatch methods
 * take them on by kind: a drag, a container, a button or a state of the list. The hooks do nothing
 * by default, except for those that keep track of the held button in m_DownButton.
 */
#pragma once

#include "ui/widgets/scrolling/BaseItemController.h"

/// Observes a list, given among its subjects, and sorts what that reports into one handler for each thing.
class ItemManager : public SubjectObserver {
public:
    static void Describe(Engine::Fields<ItemManager>& fields);

    void OnNotify(Engine::Ref<ISubject> subject, const Engine::Value& args) override;

protected:
    virtual void OnItemTouchBegin(Engine::Ref<ItemContainer> container) {}
    virtual void OnItemTouchTap(Engine::Ref<ItemContainer> container) {}
    virtual void OnItemTouchDrop(Engine::Ref<ItemContainer> container) {}
    virtual void OnItemTouchDrag(Engine::Ref<ItemContainer> container) {}
    virtual void OnItemTouchCancel(Engine::Ref<ItemContainer> container) {}

    // Keeps the button so that a scroll that starts under the finger can cancel it. An override
    // that doesn't call this one leaves m_DownButton unset.
    virtual void OnButtonDown(Engine::Ref<UIButton> button) { m_DownButton = button; }
    // Clears whatever is held without comparing it to the button given, as just one is tracked at
    // a time.
    virtual void OnButtonUp(Engine::Ref<UIButton> button) { m_DownButton = nullptr; }
    virtual void OnButtonFire(Engine::Ref<UIButton> button) {}

    virtual void OnScrollTouchBegin(Engine::Ref<ScrollTouchController> touch) {}
    /// Cancels the button that is held.
    virtual void OnScrollTouchMove(Engine::Ref<ScrollTouchController> touch);
    virtual void OnScrollTouchEnd(Engine::Ref<ScrollTouchController> touch) {}
    virtual void OnScrollTouchCancel(Engine::Ref<ScrollTouchController> touch) {}

    virtual void OnScrollSelectItem(Engine::Ref<ScrollDataItem> selected) {}
    virtual void OnItemSnap(Engine::Ref<ScrollDataItem> selected) {}
    virtual void OnScrollStarted(Engine::Ref<ScrollDataItem> selected) {}
    virtual void OnScrollFinished() {}

    Engine::Ref<ScrollData> m_ScrollData;
    Engine::Ref<UIButton> m_DownButton;
    ItemContainer::TouchSubStates m_LastItemContainerSubState = ItemContainer::TouchSubStates::TouchFail;

private:
    void DispatchDrag(Engine::Ref<ScrollTouchController> touch);
    void DispatchContainer(Engine::Ref<ItemContainer> container);
    void DispatchButton(Engine::Ref<UIButton> button);
    void DispatchState(BaseItemController& list, BaseItemController::eNotifyState state);
};
