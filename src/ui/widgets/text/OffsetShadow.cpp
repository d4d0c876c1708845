/*
 * Puts the shadow at its parent's world position plus an offset each frame, and can scale both
 * offset and shadow by how far the followed transform has grown. Growth is measured against the
 * scales recorded in Awake.
 */
#include "ui/widgets/text/OffsetShadow.h"

using namespace Engine;

ENGINE_CLASS(OffsetShadow, Component);

void OffsetShadow::Describe(Fields<OffsetShadow>& fields) {
    fields.Optional("m_OffsetModifier", &OffsetShadow::m_OffsetModifier);
    fields.Optional("m_FollowParentScale", &OffsetShadow::m_FollowParentScale);
    fields.Optional("m_FollowTransform", &OffsetShadow::m_FollowTransform);
    fields.Optional("m_ScaleMultiplier", &OffsetShadow::m_ScaleMultiplier);
    fields.Optional("m_OffsetMultiplier", &OffsetShadow::m_OffsetMultiplier);
}

Ref<Transform> OffsetShadow::Followed() const {
    return m_FollowTransform ? m_FollowTransform : GetTransform()->Parent();
}

void OffsetShadow::Awake() {
    m_BaseLocalScale = GetTransform()->LocalScale();
    if (Followed()) m_ParentStartScale = Followed()->LocalScale();
}

void OffsetShadow::Update() {
    const Ref<Transform> parent = GetTransform()->Parent();
    if (!parent) return;

    Vector3 offset = SHADOW_DIRECTION;
    if (m_FollowParentScale) {
        // A text that had no size when the shadow woke, or no text at all, gives no growth to measure: x / 0 would
        // send the shadow off without end.
        const float start = m_ParentStartScale.x;
        // Grown from 1 to 1.1, growth is 0.1: with the default multipliers the offset is tripled
        // and the shadow shrinks to 0.95. Below the starting size, growth stays 0.
        const float growth = start != 0.0f ? std::max(0.0f, Followed()->LocalScale().x / start - 1.0f) : 0.0f;
        // Depth is left out of the scaling, so the shadow keeps its distance behind the parent.
        offset = Vectors::WithZ(offset * m_OffsetModifier * (growth * m_OffsetMultiplier + 1.0f), offset.z);
        GetTransform()->SetLocalScale(Vectors::WithZ(m_BaseLocalScale * (1.0f - growth * m_ScaleMultiplier), 1.0f));
    }
    GetTransform()->SetPosition(parent->Position() + offset);
}
