/*
 * Adjusts a scroll rectangle's lower offset once, at start, and keeps its horizontal offset.
 */
#include "ui/widgets/layout/UIResizeScrollRect.h"

#include "engine/canvas/CanvasRect.h"
#include "engine/scene/Transform.h"

using namespace Engine;

ENGINE_CLASS(UIResizeScrollRect, Component);

void UIResizeScrollRect::Describe(Fields<UIResizeScrollRect>& fields) {
    fields.Optional("m_ScrollRect", &UIResizeScrollRect::m_ScrollRect);
}

void UIResizeScrollRect::Start() {
    const Ref<Transform> parent = GetTransform()->Parent();
    // The child count includes this object, so two means that it has at least one sibling.
    if (!m_ScrollRect || !parent || parent->ChildCount() < 2) return;
    m_ScrollRect->SetOffsetMin({m_ScrollRect->OffsetMin().x, LOWERED_BOTTOM});
}
