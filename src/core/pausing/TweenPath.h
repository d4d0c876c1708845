/*
 * Holds a path's nodes with a flag that says which space they are in; the accessors pass the nodes
 * raw, and GetWorldSpaceNodes applies the flag.
 */
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// The authored nodes of a path for a tween to follow.
class TweenPath final : public Engine::Component {
public:
    static void Describe(Engine::Fields<TweenPath>& fields);

    const std::vector<Engine::Vector3>& PathPoints() const { return m_PathPoints; }
    void SetPathPoints(std::vector<Engine::Vector3> points) { m_PathPoints = std::move(points); }
    bool IsLocal() const { return m_IsLocal; }
    // Changes only how the stored nodes are read; they are not converted.
    void SetIsLocal(bool isLocal) { m_IsLocal = isLocal; }
    const std::string& PathName() const { return m_PathName; }
    void SetPathName(std::string name) { m_PathName = std::move(name); }

    // Computed afresh on each call, so local nodes follow the object's current transform.
    std::vector<Engine::Vector3> GetWorldSpaceNodes() const;

private:
    std::vector<Engine::Vector3> m_PathPoints;
    bool m_IsLocal = false;
    std::string m_PathName;
};
