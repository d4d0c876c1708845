/*
 * Sorts the notifications of scrolling lists into separate hooks for drags, containers, buttons
 * and list states. The type of the argument selects the dispatcher, and the dispatcher reads the
 * current state from the object it was given. Drags and containers share
 * m_LastItemContainerSubState, through which a tap on an entry keeps the end of the same touch
 * from being reported as canceled.
 */
#include "ui/widgets/scrolling/ItemManager.h"

#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/scrolling/ScrollItemController.h"
#include "ui/widgets/scrolling/ScrollTouchController.h"

using namespace Engine;

ENGINE_CLASS(ItemManager, SubjectObserver);

void ItemManager::Describe(Fields<ItemManager>& fields) {
    fields.Optional("m_ScrollData", &ItemManager::m_ScrollData);
}

void ItemManager::OnNotify(Ref<ISubject> subject, const Value& args) {
    const Ref<BaseItemController> list = subject.As<BaseItemController>();
    // Subjects that are not lists are ignored, whatever argument they send.
    if (!list) return;
    if (const auto* touch = args.TryAs<Ref<ScrollTouchController>>()) DispatchDrag(*touch);
    if (const auto* container = args.TryAs<Ref<ItemContainer>>()) DispatchContainer(*container);
    if (const auto* button = args.TryAs<Ref<UIButton>>()) DispatchButton(*button);
    if (const auto* state = args.TryAs<BaseItemController::eNotifyState>()) DispatchState(*list, *state);
}

void ItemManager::OnScrollTouchMove(Ref<ScrollTouchController> touch) {
    // The member is emptied before the cancel, so further moves of the same drag do not cancel the
    // button again.
    if (const Ref<UIButton> button = std::exchange(m_DownButton, nullptr)) button->CancelButton();
}

// A new touch clears the remembered result. If a container then reports TouchTap, a TouchEnd
// without scrolling calls no hook here; if the result is still TouchFail, it becomes a cancel.
// Moves that are not yet a scroll are dropped.
void ItemManager::DispatchDrag(Ref<ScrollTouchController> touch) {
    using enum ScrollTouchController::TouchStates;
    const bool isScroll = touch->TouchSubState() == ScrollTouchController::TouchSubStates::TouchScroll;
    if (touch->TouchState() == TouchStart) {
        m_LastItemContainerSubState = ItemContainer::TouchSubStates::TouchFail;
        OnScrollTouchBegin(touch);
    } else if (touch->TouchState() == TouchMove && isScroll) {
        OnScrollTouchMove(touch);
    } else if (touch->TouchState() == TouchEnd && isScroll) {
        OnScrollTouchEnd(touch);
    } else if (touch->TouchState() == TouchEnd &&
               m_LastItemContainerSubState == ItemContainer::TouchSubStates::TouchFail) {
        OnScrollTouchCancel(touch);
    }
}

void ItemManager::DispatchContainer(Ref<ItemContainer> container) {
    using States = ItemContainer::TouchStates;
    using enum ItemContainer::TouchSubStates;
    const States state = container->TouchState();
    // Stored on every container notification, including the start of a touch, for DispatchDrag()
    // to read later.
    const auto result = m_LastItemContainerSubState = container->TouchSubState();
    if (state == States::TouchStart) OnItemTouchBegin(container);
    if (state == States::TouchMove && result == TouchDrag) OnItemTouchDrag(container);
    if (state == States::TouchEnd && result == TouchTap) OnItemTouchTap(container);
    if (state == States::TouchEnd && result == TouchDrag) OnItemTouchDrop(container);
    if (state == States::TouchEnd && result == TouchFail) OnItemTouchCancel(container);
}

// A release and a cancel both end in OnButtonUp(), so a hook that undoes the pressed state needs
// only that one place.
void ItemManager::DispatchButton(Ref<UIButton> button) {
    using enum UIButton::ButtonState;
    switch (button->State()) {
        case ButtonDown: return OnButtonDown(button);
        case ButtonUp:
        case ButtonCancel: return OnButtonUp(button);
        case ButtonFire: return OnButtonFire(button);
        case ButtonIdle: return;
    }
}

// Only a scrolling list has a selected entry to hand on; of any other list, only the end of a scroll is told.
void ItemManager::DispatchState(BaseItemController& list, BaseItemController::eNotifyState state) {
    using enum BaseItemController::eNotifyState;
    if (state != SCROLL_FINISHED && !dynamic_cast<ScrollItemController*>(&list)) return;
    switch (state) {
        // The entry can be null: BaseItemController::GetSelectedComponent() gives null for an
        // empty list.
        case ITEM_SELECTED: return OnScrollSelectItem(list.GetSelectedComponent());
        case ITEM_SNAPPED: return OnItemSnap(list.GetSelectedComponent());
        case SCROLL_STARTED: return OnScrollStarted(list.GetSelectedComponent());
        case SCROLL_FINISHED: return OnScrollFinished();
    }
}
