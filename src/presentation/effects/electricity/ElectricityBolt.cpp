/*
 * Builds a jagged line and hands it to a LineRenderer. SetPositions fixes the ends, derives the
 * bolt's direction and the direction of its bow, and sizes the point list; Refresh then scatters
 * the points in between and sends them all to the line. Refresh can be repeated alone for a new
 * shape, but relies on what the last SetPositions stored.
 */
#include "presentation/effects/electricity/ElectricityBolt.h"

#include "engine/render/LineRenderer.h"

using namespace Engine;

namespace TavixStudios::Velkar::VFX {

ENGINE_CLASS(ElectricityBolt, Component);

void ElectricityBolt::Describe(Fields<ElectricityBolt>& fields) {
    fields.Requires<LineRenderer>();
    fields.Optional("m_PointDistance", &ElectricityBolt::m_PointDistance);
    fields.Optional("m_PointDistanceMultiplier", &ElectricityBolt::m_PointDistanceMultiplier);
    fields.Optional("m_ArcRange", &ElectricityBolt::m_ArcRange);
    fields.Optional("m_ArcMultiplier", &ElectricityBolt::m_ArcMultiplier);
    fields.Optional("m_WidthRange", &ElectricityBolt::m_WidthRange);
    fields.Optional("m_WidthMultiplier", &ElectricityBolt::m_WidthMultiplier);
}

Ref<LineRenderer> ElectricityBolt::GetLineRenderer() {
    // Looked up on first use, so a caller need not wait for this component's Awake.
    if (!m_LineRenderer) m_LineRenderer = GetComponent<LineRenderer>();
    return m_LineRenderer;
}

void ElectricityBolt::SetEnabled(bool isEnabled) {
    GetLineRenderer()->SetEnabled(isEnabled);
}

// Changes the stored point only; the bolt's direction and number of points still come from the
// last SetPositions.
void ElectricityBolt::SetOrigin(Vector3 origin) {
    if (!m_Points.empty()) m_Points.front() = origin;
}

Vector3 ElectricityBolt::Destination() const {
    return !m_Points.empty() && std::ssize(m_Points) == m_NumberOfVertices ? m_Points.back() : Vectors::Zero;
}

void ElectricityBolt::SetDestination(Vector3 destination) {
    // With a single point, back would be the origin.
    if (m_Points.size() >= 2) m_Points.back() = destination;
}

void ElectricityBolt::SetPositions(Ref<Transform> originAnchor, Ref<Transform> destinationAnchor,
                                   SimulationSpace space) {
    const bool isWorld = space == SimulationSpace::World;
    SetPositions(isWorld ? originAnchor->Position() : originAnchor->LocalPosition(),
                 isWorld ? destinationAnchor->Position() : destinationAnchor->LocalPosition(), space);
}

void ElectricityBolt::SetPositions(Vector3 origin, Vector3 destination, SimulationSpace space) {
    const bool isWorld = space == SimulationSpace::World;
    if (GetLineRenderer()->UseWorldSpace() != isWorld) GetLineRenderer()->SetUseWorldSpace(isWorld);
    m_BoltDirection = destination - origin;
    m_ArcDirection = Vectors::Normalized(glm::cross(m_BoltDirection, Vectors::Forward));
    // Half a spacing either way: a spacing of 2 gives -1 to 1, so at a multiplier of 1 neighbours
    // along a horizontal bolt can meet but not swap places.
    m_PositionOffsetRange = {-m_PointDistance / 2.0f, m_PointDistance / 2.0f};
    // Has to come before the ends are written: the list is empty until the first call, and front
    // needs an element.
    SetNumberOfVertices();
    m_Points.front() = origin;
    if (m_Points.size() >= 2) m_Points.back() = destination;
    Refresh();
}

void ElectricityBolt::SetNumberOfVertices() {
    // A length of 10 at a spacing of 3 gives 3 points. A spacing of zero or less skips the
    // division and falls back to the minimum, a straight line.
    const int count = m_PointDistance > 0.0f ? Mathf::FloorToInt(glm::length(m_BoltDirection) / m_PointDistance) : 0;
    m_NumberOfVertices = std::max(count, MIN_VERTICES);
    if (std::ssize(m_Points) == m_NumberOfVertices) return;
    m_Points.resize(m_NumberOfVertices);
    GetLineRenderer()->SetPositionCount(m_NumberOfVertices);
}

void ElectricityBolt::Refresh() {
    // Drawn once for each shape so that all points bow together, while the jitter below is drawn
    // for each point.
    const Vector3 arc = m_ArcDirection * m_ArcRange.GetRandomValue();
    const Vector3 direction = Vectors::Normalized(m_BoltDirection);
    const int last = static_cast<int>(m_Points.size()) - 1;
    // Leaves out both ends, which keeps the bolt attached to them; with two points or fewer
    // nothing is scattered.
    for (int i = 1; i < last; ++i) {
        const float index = static_cast<float>(i);
        Vector3 point = Origin() + direction * (m_PointDistance * index);
        point.x += m_PositionOffsetRange.GetRandomValue() * m_PointDistanceMultiplier;
        point.y += m_PositionOffsetRange.GetRandomValue() * m_PointDistanceMultiplier;
        // In a bolt of 5 points the middle one has a ratio of 2 / 4, so a drawn arc of 4 at a
        // multiplier of 1 moves it by 4 * 0.5 = 2.
        m_Points[i] = point + arc * (m_ArcMultiplier * GetArcRatio(index / static_cast<float>(last)));
    }
    GetLineRenderer()->SetPositions(m_Points);
    // The width is drawn anew as well, so it varies with each shape.
    GetLineRenderer()->SetWidthMultiplier(m_WidthRange.GetRandomValue() * m_WidthMultiplier);
}

}  // namespace TavixStudios::Velkar::VFX
