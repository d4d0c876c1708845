/*
 * Turns touches on a list's area into a drag position and a pair of states, which the list reads
 * back from this object when it is called. Touch-down stores the finger's world point, the
 * object's depth on the screen and the offset between the two, and later moves are worked out from
 * these, not from the previous event. A move becomes a scroll once it passes the tolerance, and
 * can be cancelled by leaving the area sideways. The camera must be set before touches arrive,
 * which Start sees to.
 */
#include "ui/widgets/scrolling/ScrollTouchController.h"

#include "engine/physics/touch/Collider.h"
#include "engine/render/Camera.h"
#include "presentation/cameras/CameraManager.h"
#include "ui/widgets/scrolling/BaseItemController.h"

using namespace Engine;

ENGINE_CLASS(ScrollTouchController, BaseTouchable);

void ScrollTouchController::Describe(Fields<ScrollTouchController>& fields) {
    fields.Required("m_ScrollItemController", &ScrollTouchController::m_ScrollItemController);
    fields.Optional("m_AssignedCamera", &ScrollTouchController::m_AssignedCamera);
    fields.Optional("m_DraggingOutsideCancels", &ScrollTouchController::m_DraggingOutsideCancels);
    fields.Optional("m_HandleMutipleTouch", &ScrollTouchController::m_HandleMutipleTouch);
    fields.Optional("m_CancelPreviousTouches", &ScrollTouchController::m_CancelPreviousTouches);
    fields.Optional("m_DragDeltaTolerance", &ScrollTouchController::m_DragDeltaTolerance);
    fields.Optional("m_TouchFactor", &ScrollTouchController::m_TouchFactor);
}

void ScrollTouchController::Awake() {
    if (m_ScrollItemController) RegisterObserver(m_ScrollItemController);
}

void ScrollTouchController::Start() {
    if (!m_AssignedCamera) m_AssignedCamera = CameraManager::Instance()->GUICamera();
    RegisterTouchComponent();
}

void ScrollTouchController::OnDestroy() {
    BaseTouchable::OnDestroy();
    UnregisterTouchComponent();
}

// Needs the list, whose priority is read without a check. Calling it again destroys the earlier
// component before making the new one, and the two flags are copied only here, so a later change
// to them needs another call.
void ScrollTouchController::RegisterTouchComponent() {
    m_TouchComponent.emplace(*this, false);
    m_TouchComponent->RegisterTouchComponent(m_ScrollItemController->TouchPriority());
    m_TouchComponent->getTouchHandler()->m_HandleMultipleTouch = m_HandleMutipleTouch;
    m_TouchComponent->getTouchHandler()->m_CancelPreviousTouches = m_CancelPreviousTouches;
}

// Does nothing before registration or after the component has been dropped.
void ScrollTouchController::CancelTouches() {
    if (m_TouchComponent) m_TouchComponent->getTouchHandler()->CancelAllTouches();
}

Vector3 ScrollTouchController::WorldPointOf(const TouchEvent& touch) const {
    return m_AssignedCamera->ScreenToWorldPoint(Vector3(touch.position, 0.0f));
}

bool ScrollTouchController::OnTouchBegan(const TouchEvent& touch) {
    const Ref<BaseItemController> list = m_ScrollItemController;
    // A refused touch leaves the states and stored points of the last one untouched.
    if (list && (list->IsItemContainerDragged() || list->ItemContainers().empty())) return false;
    m_TouchState = TouchStates::TouchStart;
    // No scroll has been recognised yet. OnTouchMoved changes this once the finger has gone far
    // enough.
    m_TouchSubState = TouchSubStates::TouchFail;
    m_LastTouchedPosition = WorldPointOf(touch);
    m_DragPositionOffset = GetTransform()->Position();
    m_ScreenPoint = m_AssignedCamera->WorldToScreenPoint(m_DragPositionOffset);
    // Keeping the gap between object and finger stops the object from jumping to the finger on the
    // first move.
    m_OffSet = m_DragPositionOffset - m_AssignedCamera->ScreenToWorldPoint(Vector3(touch.position, m_ScreenPoint.z));
    return list && list->OnTouchStart(*this);
}

void ScrollTouchController::OnTouchMoved(const TouchEvent& touch) {
    const Ref<BaseItemController> list = m_ScrollItemController;
    if (list && list->IsItemContainerDragged()) {
        // While a container is being dragged the list does not scroll, but it still hears of each
        // move.
        m_TouchSubState = TouchSubStates::TouchFail;
        return list->OnTouchMoved(*this);
    }

    if (!m_AssignedCamera) return;
    // Measured from touch-down, so many small moves add up and a slow drag also passes the
    // tolerance.
    const Vector3 travel = Vectors::WithZ(WorldPointOf(touch) - m_LastTouchedPosition, 0.0f);
    // Where this object would be had it followed the finger since touch-down, at its own depth.
    const Vector3 atDepth = m_AssignedCamera->ScreenToWorldPoint(Vector3(touch.position, m_ScreenPoint.z));
    // Where depth does not alter x, take an object at 100 and a finger that lands at 130, for an
    // offset of -30. Moving the finger to 150 gives 130 + 20 - 30 = 120 with a factor of 1, and
    // 110 with a factor of 0.5.
    m_DragPositionOffset =
        Vectors::WithZ(m_LastTouchedPosition + (atDepth - m_LastTouchedPosition) * m_TouchFactor + m_OffSet,
                       GetTransform()->Position().z);
    if (!list || m_TouchSubState == TouchSubStates::TouchOutside) return;

    const ScrollAxis axis = list->Axis();
    // Tested before the tolerance, so leaving sideways wins over a scroll. The list is told of it
    // once, and coming back inside does not resume the drag.
    if (m_DraggingOutsideCancels && !IsTouchInsideCollider(touch)) {
        m_TouchSubState = TouchSubStates::TouchOutside;
    } else if (axis.Of(travel) != 0.0f && glm::length(travel) > m_DragDeltaTolerance[axis.Index()]) {
        // The whole travel is compared with the tolerance, as long as some of it runs along the
        // axis. With a tolerance of 10, a move of 6 along and 9 across is about 10.8 long and
        // scrolls.
        m_TouchState = TouchStates::TouchMove;
        m_TouchSubState = TouchSubStates::TouchScroll;
    } else {
        // The states are kept, so a drag brought back near its start still counts as a scroll.
        return;
    }
    list->OnTouchMoved(*this);
}

void ScrollTouchController::OnTouchEnded(const TouchEvent& touch) {
    // TouchEnd holds only during the call to the list, while the sub-state still tells how the
    // touch went. Both are reset afterwards, so the list must read them within that call.
    m_TouchState = TouchStates::TouchEnd;
    if (m_ScrollItemController) m_ScrollItemController->OnTouchEnd(*this);
    m_TouchState = TouchStates::TouchFail;
    m_TouchSubState = TouchSubStates::TouchFail;
}

bool ScrollTouchController::IsTouchInsideCollider(const TouchEvent& touch) const {
    // Only across the list: the finger may run on along it.
    const Bounds area = GetComponent<Collider>()->GetBounds();
    // Both corners are projected and then ordered, as the lower world corner need not have the
    // lower screen coordinate. The edges themselves count as inside.
    const Vector3 low = m_AssignedCamera->WorldToScreenPoint(area.Min());
    const Vector3 high = m_AssignedCamera->WorldToScreenPoint(area.Max());
    const int cross = m_ScrollItemController->Axis().CrossIndex();
    return touch.position[cross] >= std::min(low[cross], high[cross]) &&
           touch.position[cross] <= std::max(low[cross], high[cross]);
}
