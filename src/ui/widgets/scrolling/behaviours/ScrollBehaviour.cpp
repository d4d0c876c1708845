/*
 * Scrolls a row of reused containers by moving one reference position, m_PreviousPosition, and
 * placing the containers at that position plus their stored offsets. A drag takes the reference
 * from the finger, while Update advances it by velocity after ScrollTo or ScrollLoop; both go
 * through Move, which checks the ends of the list and recycles containers that have left the
 * strip. CheckScrollEnd decides when a scroll has arrived, and OnScrollFinished snaps, resets the
 * state and tells the observers. Whatever shifts the containers or the reference on its own must
 * renew the offsets.
 */
#include "ui/widgets/scrolling/behaviours/ScrollBehaviour.h"

#include "core/pausing/PauseManager.h"
#include "ui/widgets/scrolling/ScrollItemController.h"
#include "ui/widgets/scrolling/ScrollTouchController.h"

using namespace Engine;
using eNotifyState = BaseItemController::eNotifyState;

ScrollBehaviour::ScrollBehaviour(ScrollItemController& controller)
    : m_ScrollItemController(&controller),
      m_CurrentVelocity(controller.ScrollVelocity()),
      m_ScrollVelocity(controller.ScrollVelocity()),
      m_SnapSpeed(std::max(controller.SnapSpeed(), 0.0f)) {}

ScrollAxis ScrollBehaviour::Axis() const {
    return m_ScrollItemController->Axis();
}

void ScrollBehaviour::Initialize(ScrollItemController& controller) {
    // Later calls do nothing, even with another controller; ResetBounds is the way to set the end
    // slots again.
    if (std::exchange(m_IsInitialized, true)) return;
    m_ScrollItemController = &controller;
    ResetScrollState();
    m_TopIndex = controller.GetTopIndex();
    m_BottomIndex = controller.GetBottomIndex();
}

void ScrollBehaviour::ResetBounds() {
    m_TopIndex = 0;
    m_BottomIndex = m_ScrollItemController->ContainerCount() - 1;
}

void ScrollBehaviour::ResetScrollState() {
    ReleaseItemContainer();
    m_IsScrolling = m_IsScrollControllerMoved = m_IsScrollLooping = m_IgnoreScrollOnIndex = false;
}

bool ScrollBehaviour::OnScrollTouchStart(ScrollTouchController& touch) {
    ResetScrollState();
    m_PreviousPosition = touch.DragPositionOffSet();
    // The finger's position becomes the new reference, so the offsets are taken again or the first
    // move would make the list jump. A container at 120 with the reference at 20 has offset 100,
    // and a finger at 35 puts it at 135.
    m_ScrollItemController->ResetScrollItemContainerOffset(Axis().Of(m_PreviousPosition));
    m_ScrollStartTime = m_PreviousTime = Time::GameTime();
    m_ScrollStartPosition = m_PreviousPosition;
    m_ScrollItemController->NotifyObservers(Ref(&touch));
    return m_IsScrollable;
}

void ScrollBehaviour::OnScrollTouchMoved(ScrollTouchController& touch) {
    const Vector3 position = touch.DragPositionOffSet();
    const Vector3 travel = position - m_PreviousPosition;
    // The travel across the axis must stay below this share of the travel along it. The comparison
    // is strict, so a sample without travel along the axis does not move the list.
    const float steepest = std::abs(Axis().Of(travel)) * m_ScrollItemController->MaxScrollableAngleRatio();
    m_IsWithinDragAngle = m_IsScrollable && touch.TouchSubState() != ScrollTouchController::TouchSubStates::TouchFail &&
                          std::abs(travel[Axis().CrossIndex()]) < steepest;
    if (m_IsWithinDragAngle) Move(position, Axis().Forward(travel) < 0.0f);

    // The start lags one sample behind, so that a release at the last sampled position still has a
    // distance to measure. After samples A, B and C the previous one is C and the start is B.
    m_ScrollStartPosition = std::exchange(m_PreviousPosition, position);
    m_ScrollStartTime = std::exchange(m_PreviousTime, Time::GameTime());
    m_ScrollItemController->FindSelectedComponent();
    if (m_IsScrollControllerMoved) m_ScrollItemController->NotifyObservers(Ref(&touch));
}

void ScrollBehaviour::OnScrollTouchEnd(ScrollTouchController& touch) {
    m_ScrollItemController->NotifyObservers(Ref(&touch));
    if (!TrySnapAtSpeed(true)) OnScrollFinished();
}

float ScrollBehaviour::ReleaseSpeed(const ScrollTouchController& touch) const {
    const float seconds = ReleaseSeconds();
    // 30 units in 0.05 s give 600 with the sign of the raw axis; no elapsed time gives 0 instead
    // of a division by zero.
    return seconds > 0.0f ? ReleaseDistance(touch) / seconds : 0.0f;
}

float ScrollBehaviour::ReleaseDistance(const ScrollTouchController& touch) const {
    return Axis().Of(touch.DragPositionOffSet() - m_ScrollStartPosition);
}

float ScrollBehaviour::ReleaseSeconds() const {
    return Time::GameTime() - m_ScrollStartTime;
}

bool ScrollBehaviour::TrySnapAtSpeed(bool scrollToClosest) {
    ScrollItemController& list = *m_ScrollItemController;
    // False leaves the finish to the caller; with a snap speed of 0, OnScrollFinished then centres
    // the entry in one step.
    if (m_SnapSpeed <= 0.0f || !list.SnapItems()) return false;
    ScrollTo(m_SnapSpeed, list.GetSelectedComponentIndex(), scrollToClosest, false);
    return true;
}

void ScrollBehaviour::OnItemContainerTouchStart(ItemContainer& container) {
    m_ItemContainerTouched = true;
    m_ScrollItemController->NotifyObservers(Ref(&container));
}

void ScrollBehaviour::OnItemContainerTouchMoved(ItemContainer& container) {
    m_IsItemContainerDragged |= container.TouchSubState() == ItemContainer::TouchSubStates::TouchDrag;
    m_ScrollItemController->NotifyObservers(Ref(&container));
}

void ScrollBehaviour::OnItemContainerTouchEnd(ItemContainer& container) {
    ReleaseItemContainer();
    m_ScrollItemController->NotifyObservers(Ref(&container));
}

void ScrollBehaviour::Update() {
    // A pause skips the step but keeps the state, so the scroll resumes where it was.
    if (m_IsScrolling && !(m_IsHandlingPauseManager && PauseManager::Instance()->IsPaused())) Scroll();
}

float ScrollBehaviour::Displacement() const {
    return m_ScrollDirectionModifier * std::abs(m_CurrentVelocity) * Time::DeltaTime();
}

void ScrollBehaviour::Scroll() {
    m_PreviousPosition[Axis().Index()] += Displacement();
    Move(m_PreviousPosition, m_ScrollDirectionModifier * Axis().Sign() < 0.0f);
    // Runs even if Move was refused: the reset has then cleared m_IsScrolling, and this call
    // reports the finish.
    CheckScrollEnd();
}

void ScrollBehaviour::SetDirection(bool upwards) {
    // Upwards means towards later entries, which moves the containers against the axis's forward
    // direction.
    m_ScrollDirectionModifier = upwards ? -Axis().Sign() : Axis().Sign();
}

void ScrollBehaviour::ScrollTo(float velocity, int index, bool scrollToClosest, bool ignoreCurrentIndex) {
    if (!m_IsScrollable) return;
    const int last = m_ScrollItemController->EntryCount() - 1;
    // An index outside the list goes to one of its ends, not to a remainder. With 5 entries, -1
    // becomes 4 in a looping list and 0 otherwise; 5 becomes 0 or 4.
    if (index < 0 || index > last) index = (index < 0) == m_ScrollItemController->IsLoopable() ? last : 0;

    m_IsScrollLooping = false;
    m_ScrollingToIndex = index;
    m_CurrentVelocity = velocity;
    m_IsScrolling = true;
    // Passing the entry first takes a way round; a list without one would run on to its end and stop there.
    m_IgnoreScrollOnIndex = ignoreCurrentIndex && m_ScrollItemController->IsLoopable();
    // Needs both flags set beforehand: it clears m_IsScrolling when the entry is already centred
    // and need not be passed first, and then no start is announced.
    CheckScrollDirection(scrollToClosest);
    if (m_IsScrolling) m_ScrollItemController->NotifyObservers(eNotifyState::SCROLL_STARTED);
}

void ScrollBehaviour::ScrollLoop(float velocity, bool upward) {
    // While m_IsScrollLooping is set, CheckScrollEnd looks for no target, so the scroll runs until
    // something resets it or an end stops it.
    m_IsScrollLooping = m_IsScrolling = true;
    m_CurrentVelocity = std::abs(velocity);
    SetDirection(upward);
}

float ScrollBehaviour::SelectedOffCenter() const {
    ScrollItemController& list = *m_ScrollItemController;
    return Axis().Of(list.ItemContainers().at(list.SelectedIndex())->GetTransform()->Position() -
                     list.CenterPoint()->Position());
}

void ScrollBehaviour::CheckScrollDirection(bool scrollToClosest) {
    ScrollItemController& list = *m_ScrollItemController;
    list.FindSelectedComponent();
    const int ahead = m_ScrollingToIndex - list.GetSelectedComponentIndex();
    const int count = list.EntryCount();
    if (ahead == 0) {
        // The target is already selected, so the list moves against its offset: an entry at +12
        // needs direction -1.
        const float offCenter = SelectedOffCenter();
        offCenter == 0.0f ? void(m_IsScrolling = m_IgnoreScrollOnIndex)
                          : void(m_ScrollDirectionModifier = -Mathf::Sign(offCenter));
    } else if (!list.IsLoopable()) {
        SetDirection(ahead > 0);
    } else if (!scrollToClosest) {
        SetDirection(true);
    } else if (-ahead * 2 != count) {  // exactly opposite, either way will do
        // With 10 entries, going from 8 to 1 gives (-7 + 10) % 10 = 3, at most 5, so the way is
        // upwards through 9 and 0. From 1 to 8 it gives 7, so downwards.
        SetDirection((ahead + count) % count <= count / 2);
    }
}

void ScrollBehaviour::CheckScrollEnd() {
    ScrollItemController& list = *m_ScrollItemController;
    if (!m_IsScrollLooping) {
        if (list.GetSelectedComponentIndex() != m_ScrollingToIndex) {
            // The target has been left, so the next arrival counts.
            m_IgnoreScrollOnIndex = false;
        } else if (SelectedOffCenter() * m_ScrollDirectionModifier >= 0.0f) {
            // The entry has reached or passed the centre in the direction of travel. With
            // direction -1, an offset of 5 gives -5 and goes on, while -1 gives 1 and stops.
            m_IsScrolling = m_IgnoreScrollOnIndex;
        }
    }
    list.FindSelectedComponent();
    if (!m_IsScrolling) OnScrollFinished();
}

void ScrollBehaviour::OnScrollFinished() {
    // Snapping comes before the reset because its move raises m_IsScrollControllerMoved again. The
    // observers come last, so a scroll that they start is not wiped out.
    if (m_ScrollItemController->SnapItems()) SnapToSelectedComponent();
    ResetScrollState();
    m_ScrollItemController->NotifyObservers(eNotifyState::SCROLL_FINISHED);
}

void ScrollBehaviour::SnapToSelectedComponent() {
    ScrollItemController& list = *m_ScrollItemController;
    list.FindSelectedComponent();
    if (list.SelectedIndex() < 0 || list.SelectedIndex() >= list.ContainerCount()) return;
    // The last samples of a drag may have been too steep to move the list, though they moved the reference.
    list.ResetScrollItemContainerOffset(Axis().Of(m_PreviousPosition));
    const float offCenter = SelectedOffCenter();
    // An entry 8 past the centre takes the reference from 100 to 92, and all containers follow by
    // 8.
    m_PreviousPosition[Axis().Index()] -= offCenter;
    Move(m_PreviousPosition, offCenter * Axis().Sign() > 0.0f);
    OnSnapped();
}

void ScrollBehaviour::OnSnapped() {
    m_ScrollItemController->NotifyObservers(eNotifyState::ITEM_SNAPPED);
}

bool ScrollBehaviour::Move(Vector3 position, bool upwards) {
    if (CanMove(position, upwards)) {
        MoveItemContainersByPositionOffset(position);
        SwitchItemContainers(position, upwards);
        // The second check catches an end entry that this very step, or the recycling, has brought
        // past its limit.
        if (CanMove(position, upwards)) return true;
    }
    ResetScrollState();
    return false;
}

void ScrollBehaviour::MoveItemContainersByPositionOffset(Vector3 position) {
    m_IsScrollControllerMoved = true;
    const ScrollItemController& list = *m_ScrollItemController;
    for (int slot = 0; slot < list.ContainerCount(); ++slot) {
        Transform& transform = *list.ItemContainers()[slot]->GetTransform();
        // Positions are computed from the reference, not added up step by step, so rounding errors
        // do not spread the containers apart.
        transform.SetPosition(
            Axis().With(transform.Position(), Axis().Of(position) + list.m_ScrollItemContainersOffset[slot]));
    }
}

float ScrollBehaviour::DistancePastLimit(const ItemContainer& container, bool isLast) const {
    const ScrollItemController& list = *m_ScrollItemController;
    const Bounds bounds = container.GetBounds();
    // With the end point at 500, a last entry centred at 480 and a reach of 50, the result is 30:
    // that much is still hidden, so the list may move on. For the first entry the hidden part is
    // negative.
    const float reach = Axis().Of(bounds.extents) + list.PaddingPerItem();
    return isLast ? Axis().Forward(bounds.center - list.EndClippingPoint()->Position()) + reach
                  : Axis().Forward(bounds.center - list.BeginClippingPoint()->Position()) - reach;
}

bool ScrollBehaviour::CanMove(Vector3 position, bool upwards) {
    ScrollItemController& list = *m_ScrollItemController;
    const auto isSlot = [&](int slot) { return slot >= 0 && slot < list.ContainerCount(); };
    if (!isSlot(m_TopIndex) || !isSlot(m_BottomIndex)) return list.IsLoopable();
    const int slot = upwards ? m_BottomIndex : m_TopIndex;
    // Just the container on the incoming side can stop the list, and only when it holds the end
    // entry.
    if (list.IsLoopable() || list.m_ScrollItemReferenceIndex[slot] != (upwards ? list.EntryCount() - 1 : 0))
        return true;

    const float past = DistancePastLimit(*list.ItemContainers()[slot], upwards);
    if (upwards ? past > 0.0f : past < 0.0f) return true;
    // If the last entry has overshot by 15, the result is -15 and the row moves back 15, flush
    // with the limit.
    OffsetContainers(Axis().Sign() * past, position);
    return false;
}

void ScrollBehaviour::OffsetContainers(float offset, Vector3 position) {
    ScrollItemController& list = *m_ScrollItemController;
    for (const Ref<ItemContainer>& container : list.ItemContainers()) {
        container->GetTransform()->Translate(Axis().With(Vectors::Zero, -offset));
    }
    // Without new offsets the next move would undo the shift.
    list.ResetScrollItemContainerOffset(Axis().Of(position));
}

// A container that has left the strip goes to the far end of the row and takes the next entry there.
void ScrollBehaviour::SwitchItemContainers(Vector3 position, bool upwards) {
    ScrollItemController& list = *m_ScrollItemController;
    const ScrollAxis axis = Axis();
    const float side = upwards ? 1.0f : -1.0f;
    const Vector3 exit = (upwards ? list.BeginClippingPoint() : list.EndClippingPoint())->Position();
    // One round for each container at most, so a very large step cannot keep the loop running.
    for (int round = 0; round < list.ContainerCount(); ++round) {
        const int slot = upwards ? m_TopIndex : m_BottomIndex;
        const ItemContainer& container = *list.ItemContainers()[slot];
        if (side * axis.Forward(exit - container.GetTransform()->Position()) <= axis.Of(container.GetBounds().extents))
            return;

        const int farSlot = upwards ? m_BottomIndex : m_TopIndex;
        const int farEntry = list.m_ScrollItemReferenceIndex[farSlot];
        const int entry = upwards ? list.GetNextDataIndex(farEntry) : list.GetPreviousDataIndex(farEntry);
        // Past the last or first entry there is no direct neighbour to show, so the container
        // stays where it is.
        if (!list.IsLoopable() && entry != farEntry + static_cast<int>(side)) return;

        const Bounds far = list.ItemContainers()[farSlot]->GetBounds();
        list.m_ScrollItemReferenceIndex[slot] = entry;
        list.UpdateContainerImage(slot);
        list.PlaceBeside(slot, axis.Forward(far.center) + side * axis.Of(far.extents), side);
        // The container has changed places, and its old offset would send it back on the next
        // move.
        list.m_ScrollItemContainersOffset[slot] = axis.Of(container.GetTransform()->Position() - position);
        // The row is a ring of slots: with five, moving upwards from top 0 makes 1 the top and 0
        // the bottom, while moving downwards makes 4 the top and 3 the bottom.
        m_TopIndex = upwards ? list.GetNextIndex(slot) : slot;
        m_BottomIndex = list.GetPreviousIndex(m_TopIndex);
    }
}
