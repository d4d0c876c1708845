/*
 * Places a rectangle from its anchors, pivot and size, and keeps the object's transform in step
 * with it. Setters store a value and then run Refresh, which works out the rectangle, moves the
 * transform, does the same for child rectangles and lastly reports a new size. Moves made directly
 * on the transform are found by comparing its position with the last one given to it, and are
 * taken into the anchored position. That must happen before the stored reference point is
 * replaced.
 */
#include "engine/canvas/CanvasRect.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_CLASS(CanvasRect, Component);

void CanvasRect::Describe(Fields<CanvasRect>& fields) {
    fields.Optional("anchorMin", &CanvasRect::m_AnchorMin);
    fields.Optional("anchorMax", &CanvasRect::m_AnchorMax);
    fields.Optional("pivot", &CanvasRect::m_Pivot);
    fields.Optional("sizeDelta", &CanvasRect::m_SizeDelta);
    fields.Optional("anchoredPosition", &CanvasRect::m_AnchoredPosition);
}

void CanvasRect::Awake() {
    Refresh();
}

void CanvasRect::SetAnchorMin(Vector2 anchor) {
    m_AnchorMin = anchor;
    Refresh();
}

void CanvasRect::SetAnchorMax(Vector2 anchor) {
    m_AnchorMax = anchor;
    Refresh();
}

void CanvasRect::SetPivot(Vector2 pivot) {
    m_Pivot = pivot;
    Refresh();
}

void CanvasRect::SetSizeDelta(Vector2 sizeDelta) {
    m_SizeDelta = sizeDelta;
    Refresh();
}

Vector2 CanvasRect::AnchoredPosition() const {
    FollowTransform();
    return m_AnchoredPosition;
}

// Before the first refresh there is no placed position to compare with, so nothing is taken in.
void CanvasRect::FollowTransform() const {
    if (!m_Placed) return;
    const Vector2 local(GetTransform()->LocalPosition());
    if (local == *m_Placed) return;
    // With the reference at x 50 and the transform moved from 60 to 80, the anchored x becomes 30.
    m_AnchoredPosition = local - m_Reference;
    m_Placed = local;
}

void CanvasRect::SetAnchoredPosition(Vector2 position) {
    FollowTransform();
    m_AnchoredPosition = position;
    Refresh();
}

void CanvasRect::SetOffsetMin(Vector2 offset) {
    FollowTransform();
    const Vector2 change = offset - OffsetMin();
    m_SizeDelta -= change;
    // Keeps the upper right corner still. With the pivot at 0.5, a change of 10 takes 10 off the
    // size and moves the pivot by 5, so the far edge moves 5 - 5 = 0.
    m_AnchoredPosition += change * (Vector2(1.0f) - m_Pivot);
    Refresh();
}

void CanvasRect::SetOffsetMax(Vector2 offset) {
    FollowTransform();
    const Vector2 change = offset - OffsetMax();
    m_SizeDelta += change;
    // The mirror of SetOffsetMin: the pivot moves by its own share of the change, which holds the
    // lower left corner.
    m_AnchoredPosition += change * m_Pivot;
    Refresh();
}

void CanvasRect::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int i = axis == RectAxis::Horizontal ? 0 : 1;
    const Rect parent = ParentArea();
    const float span = (m_AnchorMax[i] - m_AnchorMin[i]) * parent.Size()[i];
    // In a parent 400 wide with anchors at 0.25 and 0.75 the span is 200, so a size of 250 needs a
    // delta of 50.
    m_SizeDelta[i] = size - span;
    Refresh();
}

void CanvasRect::SetSize(Vector2 size) {
    SetSizeWithCurrentAnchors(RectAxis::Horizontal, size.x);
    SetSizeWithCurrentAnchors(RectAxis::Vertical, size.y);
}

Ref<CanvasRect> CanvasRect::ParentRect() const {
    const Ref<Transform> parent = GetTransform()->Parent();
    return parent ? parent->GetComponent<CanvasRect>() : nullptr;
}

void CanvasRect::SetRootArea(const Rect& area) {
    m_RootArea = area;
    Refresh();
}

Rect CanvasRect::ParentArea() const {
    if (const Ref<CanvasRect> parent = ParentRect()) return parent->GetRect();
    return m_RootArea.value_or(Rect{});
}

void CanvasRect::Refresh() {
    // Stops a call that comes back to this rectangle while it is being worked out.
    if (m_IsRefreshing) return;
    m_IsRefreshing = true;
    FollowTransform();
    const Rect parent = ParentArea();
    const Vector2 lower = parent.Min() + parent.Size() * m_AnchorMin;
    const Vector2 upper = parent.Min() + parent.Size() * m_AnchorMax;
    // A delta more negative than the anchor span gives size zero, not a negative one.
    const Vector2 size = glm::max(upper - lower + m_SizeDelta, Vector2(0.0f));
    const Vector2 reference = lower + (upper - lower) * m_Pivot;
    const Vector2 position = reference + m_AnchoredPosition;
    const Ref<Transform> transform = GetTransform();
    const Vector3 local = transform->LocalPosition();
    // Written only when x or y differs; the object's own z is kept.
    if (local.x != position.x || local.y != position.y) transform->SetLocalPosition({position, local.z});
    m_Reference = reference;
    m_Placed = position;
    const Rect rect{-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
    const bool resized = rect.Size() != m_Rect.Size();
    m_Rect = rect;
    // Children are refreshed even when the size stayed the same, because a new pivot shifts the
    // local rectangle that they are anchored in.
    for (const Ref<Transform>& child : transform->Children()) {
        if (const Ref<CanvasRect> rectangle = child->GetComponent<CanvasRect>()) rectangle->Refresh();
    }
    m_IsRefreshing = false;
    // Raised last, with the guard down and the children in place, so a handler can read sizes or
    // call setters here.
    if (resized) SizeChanged.Raise();
}

std::array<Vector3, 4> CanvasRect::GetWorldCorners() const {
    const Ref<Transform> transform = GetTransform();
    const Rect& r = m_Rect;
    return {
        transform->TransformPoint({r.XMin(), r.YMin(), 0.0f}), transform->TransformPoint({r.XMin(), r.YMax(), 0.0f}),
        transform->TransformPoint({r.XMax(), r.YMax(), 0.0f}), transform->TransformPoint({r.XMax(), r.YMin(), 0.0f})};
}

Rect CanvasRect::WorldRect() const {
    const auto corners = GetWorldCorners();
    Vector2 lower(corners[0]), upper(corners[0]);
    for (const Vector3& corner : corners) {
        lower = glm::min(lower, Vector2(corner));
        upper = glm::max(upper, Vector2(corner));
    }
    // For a rotated rectangle this is the upright box around its corners, which is larger than the
    // rectangle itself.
    return Rect::MinMax(lower.x, lower.y, upper.x, upper.y);
}

// Tested in local space, so rotation and scale are accounted for. Depth is ignored and the edges
// count as inside.
bool CanvasRect::ContainsWorldPoint(Vector3 point) const {
    const Vector3 local = GetTransform()->InverseTransformPoint(point);
    return local.x >= m_Rect.XMin() && local.x <= m_Rect.XMax() && local.y >= m_Rect.YMin() && local.y <= m_Rect.YMax();
}

}  // namespace Engine
