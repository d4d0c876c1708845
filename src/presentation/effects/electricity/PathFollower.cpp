/*
 * Sends a forward and a rear point along the same list of corners, the rear one starting later.
 * StartNextSegment steps the index, puts both points on the first corner and starts one tween for
 * each; the end of the rear tween calls it again, which keeps the loop going. A segment works out
 * its points and length when first asked and keeps them.
 */
#include "presentation/effects/electricity/PathFollower.h"

#include "core/logging/Detavix.h"
#include "engine/animation/tween/Tweens.h"

using namespace Engine;

namespace TavixStudios::Velkar::VFX {

ENGINE_CLASS(PathFollower, Component);

void PathSegment::Describe(Fields<PathSegment>& fields) {
    fields.Optional("m_PositionAnchors", &PathSegment::m_PositionAnchors);
}

const std::vector<Vector3>& PathSegment::Points() {
    if (m_Points.empty()) CalculatePoints();
    return m_Points;
}

float PathSegment::Length() {
    if (m_Length < 0.0f) CalculateLength();
    return m_Length;
}

void PathSegment::CalculatePoints() {
    m_Points.clear();
    for (const Ref<Transform>& anchor : m_PositionAnchors) m_Points.push_back(anchor->LocalPosition());
}

void PathSegment::CalculateLength() {
    m_Length = 0.0f;
    // Points() in the condition fills m_Points before it is indexed. Corners (0,0), (3,4) and
    // (3,10) give 5 + 6 = 11; a single corner gives 0.
    for (size_t i = 1; i < Points().size(); ++i) m_Length += glm::distance(m_Points[i - 1], m_Points[i]);
}

void PathFollower::Describe(Fields<PathFollower>& fields) {
    fields.Required("m_TargetLength", &PathFollower::m_TargetLength);
    fields.Required("m_Speed", &PathFollower::m_Speed);
    fields.Required("m_ForwardPoint", &PathFollower::m_ForwardPoint);
    fields.Required("m_RearPoint", &PathFollower::m_RearPoint);
    fields.Optional("m_UseScaledTime", &PathFollower::m_UseScaledTime);
    fields.Optional("m_PathSegments", &PathFollower::m_PathSegments);
}

void PathFollower::SetEnabled(bool isEnabled) {
    if (isEnabled == m_IsFollowing) return;
    m_IsFollowing = isEnabled;
    if (isEnabled) return StartNextSegment();
    // Both tweens must go: the rear one, left alone, would start the next segment on completion.
    Tweens::Kill(m_ForwardPoint);
    Tweens::Kill(m_RearPoint);
}

PathSegment* PathFollower::CurrentPathSegment() {
    const bool isInList = m_CurrentPathIndex >= 0 && m_CurrentPathIndex < std::ssize(m_PathSegments);
    return isInList ? &m_PathSegments[m_CurrentPathIndex] : nullptr;
}

void PathFollower::StartNextSegment() {
    // The index starts at -1, so the first call picks segment 0; with three segments, 2 wraps to
    // 0. The check keeps an empty list from dividing by zero.
    if (!m_PathSegments.empty())
        m_CurrentPathIndex = (m_CurrentPathIndex + 1) % static_cast<int>(m_PathSegments.size());
    PathSegment* const current = CurrentPathSegment();
    if (!current || current->Points().empty()) return Detavix::LogError("Path Segment is invalid!");
    PathSegment& segment = *current;
    MoveAlong(m_ForwardPoint, segment);
    MoveAlong(m_RearPoint, segment)
        .SetDelay(m_TargetLength / m_Speed)
        .OnComplete({this, &PathFollower::StartNextSegment});
}

Tween PathFollower::MoveAlong(Ref<Transform> point, PathSegment& segment) const {
    point->SetLocalPosition(segment.Points().front());
    return Tweens::LocalPath(point, segment.Points(), segment.Length() / m_Speed)
        .SetEase(Ease::InQuad)
        .SetUnscaled(!m_UseScaledTime);
}

}  // namespace TavixStudios::Velkar::VFX
