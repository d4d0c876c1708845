/*
 * Names the path's authored fields to the engine and works out its nodes in world space.
 */
#include "core/pausing/TweenPath.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Transform.h"

using namespace Engine;

ENGINE_CLASS(TweenPath, Component);

void TweenPath::Describe(Fields<TweenPath>& fields) {
    fields.Optional("m_PathPoints", &TweenPath::m_PathPoints);
    fields.Optional("m_IsLocal", &TweenPath::m_IsLocal);
    fields.Optional("m_PathName", &TweenPath::m_PathName);
}

std::vector<Vector3> TweenPath::GetWorldSpaceNodes() const {
    // The conversion works on this copy, so the stored nodes stay local; nodes not marked local
    // are returned as they are.
    std::vector<Vector3> nodes = m_PathPoints;
    if (m_IsLocal) {
        for (Vector3& node : nodes) node = GetTransform()->TransformPoint(node);
    }
    return nodes;
}
