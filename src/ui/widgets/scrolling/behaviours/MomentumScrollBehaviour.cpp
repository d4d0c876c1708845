/*
 * Turns the speed of a release into a coasting scroll that the base class drives frame by frame.
 * OnScrollTouchEnd sets velocity, direction and flags; the base Scroll then takes its step from
 * Displacement, moves the list and calls CheckScrollEnd, which lowers the velocity while the list
 * coasts. At rest the coasting hands over to a snap through ScrollTo, or finishes on the spot.
 */
#include "ui/widgets/scrolling/behaviours/MomentumScrollBehaviour.h"

#include "ui/widgets/scrolling/ScrollItemController.h"
#include "ui/widgets/scrolling/ScrollTouchController.h"

using namespace Engine;

MomentumScrollBehaviour::MomentumScrollBehaviour(ScrollItemController& controller)
    : ScrollBehaviour(controller),
      m_Decceleration(controller.Decceleration()),
      m_IgnoreTapOnScrollingMomentum(controller.IgnoreTapOnScrollingMomentum()) {}

// The observers hear of the release after the coasting or the snap has begun. A release that was still, or came
// within the same instant as the move before it, leaves the list where the finger left it.
void MomentumScrollBehaviour::OnScrollTouchEnd(ScrollTouchController& touch) {
    const bool isScrolling = touch.TouchSubState() == ScrollTouchController::TouchSubStates::TouchScroll;
    if (isScrolling && m_IsWithinDragAngle) {
        StartScrollMomentum(touch);
    } else if (!TrySnapAtSpeed(false) && isScrolling) {
        OnScrollFinished();
    }
    // Touch start does not clear this flag, so a later touch that ends without a move would
    // inherit it.
    m_IsWithinDragAngle = false;
    m_ScrollItemController->NotifyObservers(Ref(&touch));
}

void MomentumScrollBehaviour::StartScrollMomentum(ScrollTouchController& touch) {
    const float speed = ReleaseSpeed(touch);
    if (speed != 0.0f) ScrollAtMomemtumVelocity(speed);
}

void MomentumScrollBehaviour::ScrollAtMomemtumVelocity(float momentumVelocity) {
    m_CurrentVelocity = std::abs(momentumVelocity);
    m_ScrollDirectionModifier = momentumVelocity > 0.0f ? 1.0f : -1.0f;
    m_IsScrollingMomentum = m_IsScrolling = true;
}

void MomentumScrollBehaviour::Scroll360() {
    if (!IsScrollable()) return;
    m_RemainingDistanceToAutoScroll = m_ScrollItemController->CalculateScrollerDistance();
    ScrollAtMomemtumVelocity(std::sqrt(2.0f * m_Decceleration * m_RemainingDistanceToAutoScroll));
    m_IsScrolling360 = true;
}

// While coasting, the step is the distance that an even deceleration covers in the frame, and no more than it takes
// to stop, so that a flick comes to rest at the same place whatever the frame rate.
float MomentumScrollBehaviour::Displacement() const {
    // At 1000 units a second and a deceleration of 5000, a frame of 0.1 s covers 100 - 25 = 75,
    // and the next, starting at 500, covers the last 25. A single frame of 0.2 s covers the same
    // 100.
    const float decceleration = m_Decceleration;
    if (!m_IsScrollingMomentum || decceleration <= 0.0f) return ScrollBehaviour::Displacement();
    const float speed = std::abs(m_CurrentVelocity);
    const float seconds = Time::DeltaTime();
    const float step = speed > decceleration * seconds ? speed * seconds - 0.5f * decceleration * seconds * seconds
                                                       : speed * speed / (2.0f * decceleration);
    return m_ScrollDirectionModifier * step;
}

void MomentumScrollBehaviour::CheckScrollEnd() {
    // When Move is refused at an end of the list, ResetScrollState has already dropped the
    // coasting, so the base check runs and reports the finish.
    m_IsScrollingMomentum ? Deccelerate() : ScrollBehaviour::CheckScrollEnd();
}

void MomentumScrollBehaviour::Deccelerate() {
    m_ScrollItemController->FindSelectedComponent();
    const float decceleration = m_Decceleration;
    // The velocity is not lowered yet, so Displacement returns the very step that Scroll has just
    // made.
    m_RemainingDistanceToAutoScroll = std::max(0.0f, m_RemainingDistanceToAutoScroll - std::abs(Displacement()));
    if (m_IsScrolling360) m_CurrentVelocity = std::sqrt(2.0f * m_RemainingDistanceToAutoScroll * decceleration);
    m_CurrentVelocity = std::max(0.0f, m_CurrentVelocity - decceleration * Time::DeltaTime());
    if (m_CurrentVelocity > 0.0f) return;
    // Cleared before the snap, because ScrollTo raises m_IsScrolling again and clearing it
    // afterwards would cancel the snap.
    m_IsScrollingMomentum = m_IsScrolling = m_IsScrolling360 = false;
    if (!TrySnapAtSpeed(false)) OnScrollFinished();
}

void MomentumScrollBehaviour::ScrollTo(float velocity, int index, bool scrollToClosest, bool ignoreCurrentIndex) {
    // Left set, the flag would make the list slow down instead of running on to the index.
    if (IsScrollable()) m_IsScrollingMomentum = false;
    ScrollBehaviour::ScrollTo(velocity, index, scrollToClosest, ignoreCurrentIndex);
}

void MomentumScrollBehaviour::OnItemContainerTouchEnd(ItemContainer& container) {
    ReleaseItemContainer();
    // A list that has moved and still coasts keeps going, and the release is not passed on to the
    // observers.
    if (m_IsScrollingMomentum && m_IsScrollControllerMoved) return;
    if (std::exchange(m_IsScrollingMomentum, false) && m_IgnoreTapOnScrollingMomentum) return;
    ScrollBehaviour::OnItemContainerTouchEnd(container);
}

void MomentumScrollBehaviour::ResetScrollState() {
    ScrollBehaviour::ResetScrollState();
    m_IsScrollingMomentum = m_IsScrolling360 = false;
    m_RemainingDistanceToAutoScroll = 0.0f;
}

float ClampingMomentumScrollBehaviour::Displacement() const {
    // The limit holds in both directions and for snaps too: with a limit of 50, a step of -75
    // becomes -50.
    const float limit = MaxDisplacementPerFrame();
    return std::clamp(MomentumScrollBehaviour::Displacement(), -limit, limit);
}
