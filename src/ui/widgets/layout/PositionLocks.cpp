/*
 * Two components that write their object's world position again each frame, one from another
 * transform and one from a stored value.
 */
#include "ui/widgets/layout/PositionLocks.h"

using namespace Engine;

ENGINE_CLASS(LockPositionToAnchor, Component);
ENGINE_CLASS(LockWorldPosition, Component);

void LockPositionToAnchor::Describe(Fields<LockPositionToAnchor>& fields) {
    fields.Required("m_Anchor", &LockPositionToAnchor::m_Anchor);
}

void LockPositionToAnchor::LateUpdate() {
    // Without an anchor the object stays where it is.
    if (m_Anchor && GetTransform()->Position() != m_Anchor->Position())
        GetTransform()->SetPosition(m_Anchor->Position());
}

void LockWorldPosition::Describe(Fields<LockWorldPosition>& fields) {
    fields.Optional("m_InitialPosition", &LockWorldPosition::m_InitialPosition);
}

void LockWorldPosition::Update() {
    // The target is the field's value, the world origin by default; it is not taken from the
    // object.
    if (GetTransform()->Position() != m_InitialPosition) GetTransform()->SetPosition(m_InitialPosition);
}
