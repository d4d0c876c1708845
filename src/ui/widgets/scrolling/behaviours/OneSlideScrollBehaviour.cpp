#include "ui/widgets/scrolling/behaviours/OneSlideScrollBehaviour.h"

#include "ui/widgets/scrolling/ScrollItemController.h"
#include "ui/widgets/scrolling/ScrollTouchController.h"

using namespace Engine;

bool OneSlideScrollBehaviour::OnScrollTouchStart(ScrollTouchController& touch) {
    m_ScrollItemController->FindSelectedComponent();
    m_StartContainerIndex = m_ScrollItemController->SelectedIndex();
    m_StartItemIndex = m_ScrollItemController->GetSelectedComponentIndex();
    return ScrollBehaviour::OnScrollTouchStart(touch);
}

void OneSlideScrollBehaviour::OnScrollTouchEnd(ScrollTouchController& touch) {
    ScrollItemController& list = *m_ScrollItemController;
    list.FindSelectedComponent();
    const int selected = list.GetSelectedComponentIndex();
    const bool hasChanged = list.SelectedIndex() != m_StartContainerIndex || selected != m_StartItemIndex;
    // Past an end of a list that does not loop, this comes back to the selected entry.
    ScrollTo(list.ScrollVelocity(), hasChanged ? selected : selected + ChooseStep(touch), true, false);
    list.NotifyObservers(Ref(&touch));
}

int OneSlideScrollBehaviour::ChooseStep(const ScrollTouchController& touch) const {
    const ScrollItemController& list = *m_ScrollItemController;
    const ScrollAxis axis = list.Axis();
    const float speed = ReleaseSpeed(touch) * axis.Sign();
    if (speed != 0.0f && std::abs(speed) >= list.VelocityThreshold()) return speed < 0.0f ? 1 : -1;

    const float drag = axis.Forward(touch.DragPositionOffSet());
    const bool isFarEnough = std::abs(drag) > touch.DragDeltaTolerance()[axis.Index()] &&
                             std::abs(drag) >= list.GetSelectedItemSpace() * list.ScrollThreshold();
    return !isFarEnough ? 0 : drag < 0.0f ? 1 : -1;
}

void OneSlideScrollBehaviour::StopScroll() {
    if (!TrySnapAtSpeed(true)) ScrollBehaviour::StopScroll();
}

float OneSlideScrollBehaviour::DistancePastLimit(const ItemContainer& container, bool isLast) const {
    ScrollItemController& list = *m_ScrollItemController;
    if (!list.AreLimitItemsCentered()) return ScrollBehaviour::DistancePastLimit(container, isLast);
    return list.Axis().Forward(container.GetTransform()->Position() - list.CenterPoint()->Position());
}
