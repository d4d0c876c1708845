// The list's geometry: spacing, lengths and the placing of containers.
#include "engine/physics/touch/Collider.h"
#include "ui/widgets/scrolling/ScrollItemController.h"

using namespace Engine;

// The order matters here. The entries go into the containers first because the spacing sums what
// the containers show, and the length check uses that spacing. The containers are then laid out
// from the begin point, and only after that may the behaviour move them. With no entries or no
// containers it stops early and leaves the old layout and selection as they were.
void ScrollItemController::InitContainers(int startItemIndex, bool isSnapping) {
    EnableItemContainers(true);
    if (EntryCount() == 0 || m_ItemContainers.empty()) return;
    m_SelectedIndex = -1;
    UpdateAllContainerImages(startItemIndex);
    AssignPadding();
    DetectIsScrollable();
    if (!IsScrollable() && m_EvenlySpaceNonScrollable) {
        // One gap goes before each container and one after the last, hence the count plus one. In
        // a strip of 1000, three containers that take 400 together get gaps of 600 / 4 = 150.
        m_PaddingPerItem = (StripLength() - GetTotalColliderSpace()) / static_cast<float>(ContainerCount() + 1);
    }
    AdjustItemContainerPosition();
    if (m_ScrollBehaviour) {
        m_ScrollBehaviour->Initialize(*this);
        m_ScrollBehaviour->ResetBounds();
        CenterItemContainers(startItemIndex);
        m_ScrollBehaviour->ResetScrollPreviousPosition({});
    }
    // AdjustItemContainerPosition has already stored offsets, but centring may have moved the
    // containers since, so they are taken again before the selection is looked for.
    ResetScrollItemContainerOffset(0.0f);
    FindSelectedComponent();
}

// A list exactly as long as the strip does not scroll, as the comparison is strict. Without a
// behaviour nothing is recorded, and IsScrollable stays false.
void ScrollItemController::DetectIsScrollable() {
    if (m_ScrollBehaviour) m_ScrollBehaviour->SetIsScrollable(CalculateScrollerDistance() > StripLength());
}

// Forward coordinates grow from the begin side to the end side, so the smallest one is the top.
// With no containers the result is still 0, so check the count before using it as a slot.
int ScrollItemController::GetTopIndex() const {
    int top = 0;
    for (int slot = 1; slot < ContainerCount(); ++slot) {
        const auto forward = [&](int i) { return Axis().Forward(m_ItemContainers[i]->GetTransform()->Position()); };
        if (forward(slot) < forward(top)) top = slot;
    }
    return top;
}

int ScrollItemController::GetBottomIndex() const {
    int bottom = 0;
    for (int slot = 1; slot < ContainerCount(); ++slot) {
        const auto forward = [&](int i) { return Axis().Forward(m_ItemContainers[i]->GetTransform()->Position()); };
        if (forward(slot) > forward(bottom)) bottom = slot;
    }
    return bottom;
}

// A container exactly at the place is neither before nor after it, and so is in neither list.
// Empty slots are skipped.
std::vector<Ref<ItemContainer>> ScrollItemController::GetItemContainersBefore(Vector3 position) const {
    std::vector<Ref<ItemContainer>> before;
    for (const Ref<ItemContainer>& container : m_ItemContainers) {
        if (container && Axis().Forward(container->GetTransform()->Position() - position) < 0.0f)
            before.push_back(container);
    }
    return before;
}

std::vector<Ref<ItemContainer>> ScrollItemController::GetItemContainersAfter(Vector3 position) const {
    std::vector<Ref<ItemContainer>> after;
    for (const Ref<ItemContainer>& container : m_ItemContainers) {
        if (container && Axis().Forward(container->GetTransform()->Position() - position) > 0.0f)
            after.push_back(container);
    }
    return after;
}

float ScrollItemController::StripLength() const {
    return glm::distance(m_BeginClippingPoint->Position(), m_EndClippingPoint->Position());
}

// Without fixed spacing there is one gap per visible entry: a strip of 1000 with four entries
// taking 800 gives 200 / 4 = 50. Containers longer than the strip give a negative gap, which makes
// them overlap. The test for zero avoids a division by zero.
void ScrollItemController::AssignPadding() {
    if (m_UseFixedSpacing) {
        m_PaddingPerItem = m_FixedPadding;
    } else {
        const int visible = GetVisibleCount();
        m_PaddingPerItem =
            visible == 0 ? 0.0f : (StripLength() - GetTotalColliderSpace()) / static_cast<float>(visible);
    }
}

// Counts entries in the data, whereas GetTotalColliderSpace sums over containers, so the two can
// cover different numbers of items in a long list.
int ScrollItemController::GetVisibleCount() const {
    if (!m_ScrollData) return 0;
    return static_cast<int>(std::ranges::count_if(m_ScrollData->ComponentList(),
                                                  [](const Entry& entry) { return entry && entry->ShowInTray(); }));
}

float ScrollItemController::GetTotalColliderSpace() const {
    float space = 0.0f;
    for (const Ref<ItemContainer>& container : m_ItemContainers) {
        const Entry entry = container->GetScrollDataItem();
        if (entry && entry->ShowInTray()) space += Axis().Of(container->GetBounds().Size());
    }
    return space;
}

// Needs a valid selection: m_SelectedIndex is -1 while InitContainers fills the containers, and
// that is no slot.
float ScrollItemController::GetSelectedItemSpace() const {
    const ItemContainer& container = *m_ItemContainers.at(m_SelectedIndex);
    const Bounds bounds = container.GetBounds();
    return 2.0f *
           (Axis().Of(bounds.Size() + container.GetTransform()->Position() - bounds.center) + m_PaddingPerItem * 0.5f);
}

// With fixed spacing the length comes from the entries, since a few containers stand for the whole
// list: 20 entries of 100 with gaps of 10 make 2200. Otherwise it is the containers' space plus
// the gaps between visible entries, so four entries taking 800 with gaps of 50 make 950.
float ScrollItemController::CalculateScrollerDistance() const {
    if (!m_UseFixedSpacing) return GetTotalColliderSpace() + m_PaddingPerItem * std::max(GetVisibleCount() - 1, 0);
    float length = 0.0f;
    Vector3 size;
    Vector3 center;
    for (const Entry& entry : m_ScrollData->ComponentList()) {
        if (!entry) continue;
        GetScrollDataItemColliderInfo(*entry, size, center);
        // The size is multiplied by the collider's world scale to give a length comparable with
        // the strip. An entry without a collider counts at scale 1.
        const float scale =
            entry->m_ItemCollider ? Axis().Of(entry->m_ItemCollider->GetTransform()->WorldScale()) : 1.0f;
        length += m_PaddingPerItem + scale * Axis().Of(size);
    }
    return length;
}

// Lays the containers end to end in slot order, each starting from the far edge of the one before.
// From an edge of 0, with gaps of 10 and half sizes of 50, the first is centred at 60 and ends at
// 110, and the second is centred at 170.
void ScrollItemController::AdjustItemContainerPosition() {
    const ScrollAxis axis = Axis();
    m_LaidOutBegin = m_BeginClippingPoint->Position();
    float edge = axis.Forward(m_BeginClippingPoint->Position());
    for (int slot = 0; slot < ContainerCount(); ++slot) {
        PlaceBeside(slot, edge, 1.0f);
        // The bounds are read again after the move, as the next container must start from where
        // this one now ends.
        const Bounds placed = m_ItemContainers[slot]->GetBounds();
        edge = axis.Forward(placed.center) + axis.Of(placed.extents);
    }
    ResetScrollItemContainerOffset(0.0f);
}

void ScrollItemController::PlaceBeside(int slot, float edge, float side) {
    const ScrollAxis axis = Axis();
    const ItemContainer& container = *m_ItemContainers[slot];
    Transform& transform = *container.GetTransform();
    const Bounds bounds = container.GetBounds();
    // The transform need not sit at the middle of the bounds. This difference is added back so
    // that the bounds, not the transform, land on the computed place.
    const Vector3 pivot = transform.Position() - bounds.center;

    // With an edge of 0, a gap of 10 and a half size of 50, a side of 1 gives 60 and a side of -1
    // gives -60.
    const float center = edge + side * (m_PaddingPerItem + axis.Of(bounds.extents));
    transform.SetPosition(axis.With(transform.Position(), axis.Sign() * center + axis.Of(pivot)));
    // The local position is read only after the world position is set, so writing it back keeps
    // the place along the axis and changes just the cross coordinate.
    Vector3 local = transform.LocalPosition();
    local[axis.CrossIndex()] = GetScrollItemContainerAdjustment(container) + pivot[axis.CrossIndex()];
    transform.SetLocalPosition(local);
}

// Gives the place of the container's middle across the list. With a padding of 20 and a half size
// of 50, LEFT_OR_BOTTOM gives 70 and the opposite side gives -70. A container without an entry is
// centred.
float ScrollItemController::GetScrollItemContainerAdjustment(const ItemContainer& container) const {
    using enum ScrollDataItem::eAlignment;
    const Entry entry = container.GetScrollDataItem();
    if (!entry || entry->m_Alignment == CENTER) return 0.0f;
    const float distance = entry->m_AlignmentPadding + container.GetBounds().extents[Axis().CrossIndex()];
    return entry->m_Alignment == LEFT_OR_BOTTOM ? distance : -distance;
}

// The offsets are absolute here, so the behaviour's reference position is a plain shift.
void ScrollItemController::CenterItemContainers(int startingIndex) {
    const ScrollAxis axis = Axis();
    const ItemContainer& container = *m_ItemContainers[GetItemContainerIndex(startingIndex)];
    const float place = axis.Forward(container.GetTransform()->Position());
    const auto shiftTo = [&](float target, bool upwards) {
        // The distance is in forward coordinates, and the sign turns it into a world move. In a
        // column, going from 300 to 0 is -300 forward, which is 300 up.
        m_ScrollBehaviour->Move(axis.With(Vectors::Zero, axis.Sign() * (target - place)), upwards);
    };
    if (!m_FirstItemAtBegin) {
        // Up or left onto the centre is an upward move, and so is no move at all in a column; in a row, no move
        // counts as downward. The direction decides which side recycles.
        const float target = axis.Forward(CenterPoint()->Position());
        // Applies to the setting without a first item at the begin point: the starting entry's
        // container is brought to the centre point.
        shiftTo(target, axis.isVertical ? target <= place : target < place);
    } else if (EntryCount() - startingIndex < ContainerCount()) {
        // The tail of the list is pulled back towards the begin point, and the limits stop it at the end.
        shiftTo(
            axis.Forward(m_BeginClippingPoint->Position()) + m_PaddingPerItem + axis.Of(container.GetBounds().extents),
            true);
    }
    // The placing above goes through the behaviour's own Move, so its scroll state is reset
    // whichever branch ran.
    m_ScrollBehaviour->ResetScrollState();
}

// Stores plain axis coordinates, not forward ones, so offsets fall from slot to slot in a column
// laid out downwards. The array must already have an element for each container, as nothing here
// makes it grow.
void ScrollItemController::ResetScrollItemContainerOffset(float reference) {
    for (int slot = 0; slot < ContainerCount(); ++slot) {
        m_ScrollItemContainersOffset[slot] = Axis().Of(m_ItemContainers[slot]->GetTransform()->Position()) - reference;
    }
}

Ref<ItemContainer> ScrollItemController::GetItemContainerBefore(Vector3 position, std::string_view excludedId) const {
    return NearestOnSide(position, excludedId, -1.0f);
}

Ref<ItemContainer> ScrollItemController::GetItemContainerAfter(Vector3 position, std::string_view excludedId) const {
    return NearestOnSide(position, excludedId, 1.0f);
}

// The side turns the wanted direction positive. Before a place at 100, containers at 40, 90 and
// 130 give 60, 10 and -30, so the one at 90 is chosen. A container exactly at the place is left
// out, and the result is null when none qualifies.
Ref<ItemContainer> ScrollItemController::NearestOnSide(Vector3 position, std::string_view excludedId,
                                                       float side) const {
    Ref<ItemContainer> nearest;
    float shortest = Mathf::Infinity;
    for (const Ref<ItemContainer>& container : m_ItemContainers) {
        const float distance = side * Axis().Forward(container->GetTransform()->Position() - position);
        if (distance <= 0.0f || distance >= shortest || container->m_ItemId == excludedId) continue;
        shortest = distance;
        nearest = container;
    }
    return nearest;
}
