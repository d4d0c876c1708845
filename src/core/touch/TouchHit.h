/*
 * Records one object hit by a finger and orders such hits, so that after sorting the first is the
 * first to be offered the finger. The object is reached through a reference to its transform,
 * which may have emptied since the test.
 */
#pragma once

#include <string>

#include "core/touch/TouchHandler.h"
#include "engine/scene/Transform.h"

/// One touchable object under one finger.
struct sTouchHit {
    /// By priority, then nearest first.
    bool operator<(const sTouchHit& other) const {
        // Interface1 at distance 50 comes before Medium at distance 2; distance decides only
        // between equal priorities.
        return m_TouchPriority != other.m_TouchPriority ? m_TouchPriority < other.m_TouchPriority
                                                        : m_Distance < other.m_Distance;
    }

    /// Empty once it has been destroyed.
    Engine::Ref<Engine::GameObject> HitObject() const {
        return m_ColliderTransform ? m_ColliderTransform->GetGameObject() : nullptr;
    }

    std::string ToString() const {
        return fmt::format("[sTouchHit: CT={}, D={}, FId={}]", m_ColliderTransform ? m_ColliderTransform->Name() : "",
                           m_Distance, m_FingerId);
    }

    Engine::Ref<Engine::Transform> ColliderTransform() const { return m_ColliderTransform; }
    float Distance() const { return m_Distance; }
    int FingerId() const { return m_FingerId; }
    void SetFingerId(int fingerId) { m_FingerId = fingerId; }
    TouchHandler::Priority TouchPriority() const { return m_TouchPriority; }
    void SetTouchPriority(TouchHandler::Priority priority) { m_TouchPriority = priority; }

    // The manager's hit test fills these fields by position, so their order must stay as it is.
    Engine::Ref<Engine::Transform> m_ColliderTransform;
    float m_Distance = 0.0f;
    int m_FingerId = 0;
    TouchHandler::Priority m_TouchPriority = TouchHandler::DEFAULT_PRIORITY;
};
