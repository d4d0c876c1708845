#include "ui/widgets/scrolling/behaviours/OneSlideScrollBehaviour.h"

#include "ui/widgets/scrolling/ScrollItemController.h"
#include "ui/widgets/scrolling/ScrollTouchController.h"

using namespace Engine;

OneSlideScrollBehaviour::OneSlideScrollBehaviour(ScrollItemController& controller)
    : ScrollBehaviour(controller),
      m_AreLimitItemsCentered(controller.AreLimitItemsCentered()),
      m_VelocityThreshold(controller.VelocityThreshold()) {
    SetScrollThreshold(controller.ScrollThreshold());
}

void OneSlideScrollBehaviour::SetScrollThreshold(float fraction) {
    m_ScrollThreshold = fraction <= 0.0f ? MIN_SCROLL_THRESHOLD : std::min(fraction, MAX_SCROLL_THRESHOLD);
}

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
    // A slow drag past an end of a list that does not loop comes back to the selected entry.
    const std::optional<int> step = hasChanged ? 0 : ChooseStep(touch);
    if (step) ScrollTo(ScrollVelocity(), selected + *step, true, false);
    list.NotifyObservers(Ref(&touch));
}

std::optional<int> OneSlideScrollBehaviour::ChooseStep(const ScrollTouchController& touch) const {
    ScrollItemController& list = *m_ScrollItemController;
    const ScrollAxis axis = list.Axis();
    // Unlike the coasting, with no guard: a release in the same instant as the sample before it is as fast as a swipe
    // can be, or, when the finger has not moved either, no number and so no swipe.
    const float speed = axis.Sign() * ReleaseDistance(touch) / ReleaseSeconds();
    if (std::abs(speed) >= m_VelocityThreshold) {
        if (speed == 0.0f) return std::nullopt;
        const int step = speed < 0.0f ? 1 : -1;
        const int selected = list.GetSelectedComponentIndex();
        const bool isAtEnd = step > 0 ? selected == list.EntryCount() - 1 : selected == 0;
        if (isAtEnd && !list.IsLoopable()) return std::nullopt;
        return step;
    }

    const float drag = axis.Forward(touch.DragPositionOffSet());
    const bool isFarEnough = std::abs(drag) > touch.DragDeltaTolerance()[axis.Index()] &&
                             std::abs(drag) >= list.GetSelectedItemSpace() * m_ScrollThreshold;
    return !isFarEnough ? 0 : drag < 0.0f ? 1 : -1;
}

void OneSlideScrollBehaviour::StopScroll() {
    if (!TrySnapAtSpeed(true)) ScrollBehaviour::StopScroll();
}

float OneSlideScrollBehaviour::DistancePastLimit(const ItemContainer& container, bool isLast) const {
    ScrollItemController& list = *m_ScrollItemController;
    if (!m_AreLimitItemsCentered) return ScrollBehaviour::DistancePastLimit(container, isLast);
    return list.Axis().Forward(container.GetTransform()->Position() - list.CenterPoint()->Position());
}
