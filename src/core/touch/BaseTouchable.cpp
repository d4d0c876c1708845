/*
 * Maps the widgets' stored fields and guards their active flag; the override and the touch lock
 * are not mapped and begin as false.
 */
#include "core/touch/BaseTouchable.h"

ENGINE_CLASS(BaseTouchable, Subject);

void BaseTouchable::Describe(Engine::Fields<BaseTouchable>& fields) {
    fields.Optional("m_IsActive", &BaseTouchable::m_IsActive);
    fields.Optional("m_objKey", &BaseTouchable::m_objKey);
    fields.Optional("m_groupKey", &BaseTouchable::m_groupKey);
}

void BaseTouchable::SetActive(bool isActive) {
    if (!m_activeStateOverride) m_IsActive = isActive;
}
