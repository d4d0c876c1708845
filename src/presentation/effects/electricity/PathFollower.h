#pragma once

#include "engine/animation/tween/Tween.h"

namespace TavixStudios::Velkar::VFX {

/// A run of corners. Their local positions are read once, at first use.
class PathSegment {
public:
    static void Describe(Engine::Fields<PathSegment>& fields);

    const std::vector<Engine::Vector3>& Points();
    float Length();
    void CalculatePoints();
    void CalculateLength();

private:
    std::vector<Engine::Ref<Engine::Transform>> m_PositionAnchors;
    std::vector<Engine::Vector3> m_Points;
    float m_Length = -1.0f;  // not yet worked out
};

/// Has two points chase each other along its segments, one segment after the other, for ever.
class PathFollower : public Engine::Component {
public:
    static void Describe(Engine::Fields<PathFollower>& fields);

    /// It hides the component's own switch.
    virtual void SetEnabled(bool isEnabled);
    void StartNextSegment();
    /// None while the index is outside the list.
    PathSegment* CurrentPathSegment();

protected:
    bool IsFollowing() const { return m_IsFollowing; }

    float m_TargetLength = 0.0f;  // the rear point's head start
    Engine::Ref<Engine::Transform> m_ForwardPoint;
    Engine::Ref<Engine::Transform> m_RearPoint;

private:
    Engine::Tween MoveAlong(Engine::Ref<Engine::Transform> point, PathSegment& segment) const;

    float m_Speed = 0.0f;
    bool m_UseScaledTime = true;
    std::vector<PathSegment> m_PathSegments;

    int m_CurrentPathIndex = -1;
    bool m_IsFollowing = false;
};

}  // namespace TavixStudios::Velkar::VFX
