#pragma once

#include "core/observer/Subject.h"
#include "engine/assets/Fields.h"

/// The base of the interface's buttons, toggles and lists.
class BaseTouchable : public Subject {
public:
    enum class BaseTouchableState { isActive, isDeactive };
    friend ENGINE_ENUM(BaseTouchableState, isActive, isDeactive);

    static void Describe(Engine::Fields<BaseTouchable>& fields);

    bool IsActive() const { return m_IsActive; }
    /// Does nothing while the override is set.
    void SetActive(bool isActive);
    bool IsActiveStateOverride() const { return m_activeStateOverride; }
    void SetActiveStateOverride(bool isOverridden) { m_activeStateOverride = isOverridden; }

    int GetObjKey() const { return m_objKey; }
    void SetObjKey(int key) { m_objKey = key; }
    int GetGroupKey() const { return m_groupKey; }
    void SetGroupKey(int key) { m_groupKey = key; }

    /// Widgets ignore presses while it is set.
    bool IsTouchLocked() const { return m_IsTouchLocked; }
    void SetIsTouchLocked(bool isLocked) { m_IsTouchLocked = isLocked; }

protected:
    bool m_IsActive = true;
    bool m_activeStateOverride = false;
    int m_objKey = -1;
    int m_groupKey = -1;
    BaseTouchableState m_State = BaseTouchableState::isActive;
    bool m_IsTouchLocked = false;
};
