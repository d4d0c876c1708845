#pragma once

#include <vector>

#include "engine/scene/Transform.h"

/// A line through two or more points, below an optional parent. A ratio is a share of its length.
class PathPoints {
public:
    using Points = std::vector<Engine::Vector2>;

    PathPoints() = default;
    explicit PathPoints(Points localPoints, Engine::Ref<Engine::Transform> parent = nullptr);

    /// Both throw when that leaves fewer than two points.
    void SetPoints(Points localPoints);
    void AddPoints(const Points& localPoints);
    void ForceAnchorDirections(Engine::Vector2 startDirection, Engine::Vector2 endDirection);
    void SetParent(Engine::Ref<Engine::Transform> parent) { m_Parent = parent; }

    const Points& LocalPoints() const { return m_LocalPoints; }
    /// At an inner point, halfway between those of its two segments.
    const Points& LocalDirections() const { return m_LocalDirections; }
    const std::vector<float>& PointRatios() const { return m_PointRatios; }
    float Length() const { return m_Length; }
    std::vector<Engine::Vector3> WorldPoints() const;
    std::vector<Engine::Vector3> WorldDirections() const;

    Engine::Vector2 GetLocalPointOnPath(float ratio) const { return Sample(m_LocalPoints, ratio); }
    Engine::Vector3 GetPointOnPath(float ratio) const;
    /// Between two points it may be shorter than 1.
    Engine::Vector2 GetLocalDirectionOnPath(float ratio) const { return Sample(m_LocalDirections, ratio); }
    Engine::Vector3 GetDirectionOnPath(float ratio) const;

    float GetNearestRatio(Engine::Vector3 position) const;
    float GetNearestLocalRatio(Engine::Vector2 localPoint) const;
    /// Distances and offsets are positive to the right of the way of travel.
    float GetNormalDistance(Engine::Vector3 position) const;
    PathPoints GetOffsetPath(float offset) const { return Parallel(GetOffsetPath(offset, true)); }
    PathPoints GetLocalOffsetPath(float offset) const { return Parallel(GetOffsetPath(offset, false)); }
    Points GetOffsetPath(float offset, bool world) const;

private:
    void PreCalculate();
    Engine::Vector2 Sample(const Points& values, float ratio) const;
    PathPoints Parallel(Points points) const;
    Engine::Vector3 PointToWorld(Engine::Vector2 point) const;
    Engine::Vector3 DirectionToWorld(Engine::Vector2 direction) const;

    Points m_LocalPoints;
    Points m_LocalDirections;
    std::vector<float> m_PointRatios;
    float m_Length = 0.0f;
    Engine::Ref<Engine::Transform> m_Parent;
};
