/*
 * Turns an item's distance from a fixed centre into a ratio, and the ratio into scale and
 * position. Awake records the centre and the resting pose, and each update works from those
 * records, so nothing adds up from frame to frame.
 */
#include "ui/widgets/scrolling/effects/ScrollItemUpdate.h"

using namespace Engine;

ENGINE_CLASS(ScrollItemUpdate, Component);
ENGINE_CLASS(ScrollItemTransform, ScrollItemUpdate);

void ScrollItemUpdate::Describe(Fields<ScrollItemUpdate>& fields) {
    fields.Optional("m_CenterPoint", &ScrollItemUpdate::m_CenterPoint);
    fields.Required("m_FocusDistance", &ScrollItemUpdate::m_FocusDistance);
    fields.Optional("m_Direction", &ScrollItemUpdate::m_Direction);
}

void ScrollItemUpdate::Awake() {
    if (m_CenterPoint) m_RelativePosition = m_CenterPoint->Position();
}

float ScrollItemUpdate::GetScrollFocusRatio() const {
    const Vector3 offset = GetTransform()->Position() - m_RelativePosition;
    // With a focus distance of 200, an item 50 to either side gives 0.25.
    return Mathf::InverseLerp(0.0f, m_FocusDistance,
                              std::abs(m_Direction == eDirection::HORIZONTAL ? offset.x : offset.y));
}

void ScrollItemTransform::Describe(Fields<ScrollItemTransform>& fields) {
    fields.Optional("m_UnfocusedScale", &ScrollItemTransform::m_UnfocusedScale);
    fields.Optional("m_UnfocusedOffset", &ScrollItemTransform::m_UnfocusedOffset);
    fields.Optional("m_UnFocusedDepth", &ScrollItemTransform::m_UnFocusedDepth);
}

void ScrollItemTransform::Awake() {
    ScrollItemUpdate::Awake();
    m_StartScale = GetTransform()->LocalScale();
    m_StartPosition = GetTransform()->LocalPosition();
}

void ScrollItemTransform::UpdateScrollItem() {
    const float ratio = GetScrollFocusRatio();
    // The slide runs across the scrolling axis, so under an unturned parent it doesn't change the
    // distance that the ratio is taken from. At -75 and a ratio of 0.5, an item of a horizontal
    // list sits 37.5 lower.
    const Vector3 aside = (m_Direction == eDirection::HORIZONTAL ? Vectors::Up : Vectors::Right) * m_UnfocusedOffset;
    GetTransform()->SetLocalScale(Vectors::Lerp(m_StartScale, m_UnfocusedScale, ratio));
    GetTransform()->SetLocalPosition(m_StartPosition + Vectors::WithZ(aside, m_UnFocusedDepth) * ratio);
}
