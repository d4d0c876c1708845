#include "presentation/effects/electricity/ElectricityBolt.h"

#include "engine/render/LineRenderer.h"

using namespace Engine;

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
    if (!m_LineRenderer) m_LineRenderer = GetComponent<LineRenderer>();
    return m_LineRenderer;
}

void ElectricityBolt::SetEnabled(bool isEnabled) {
    GetLineRenderer()->SetEnabled(isEnabled);
}

void ElectricityBolt::SetPositions(Vector3 origin, Vector3 destination, SimulationSpace space) {
    GetLineRenderer()->SetUseWorldSpace(space == SimulationSpace::World);
    m_PositionOffsetRange = {-m_PointDistance / 2.0f, m_PointDistance / 2.0f};

    const float spacings = m_PointDistance > 0.0f ? glm::distance(origin, destination) / m_PointDistance : 0.0f;
    m_Points.resize(std::max(Mathf::FloorToInt(spacings), MIN_VERTICES));
    m_Points.front() = origin;
    m_Points.back() = destination;
    Refresh();
}

void ElectricityBolt::Refresh() {
    const Vector3 direction = Vectors::Normalized(Destination() - Origin());
    const Vector3 arc = Vectors::Normalized(glm::cross(direction, Vectors::Forward)) * m_ArcRange.GetRandomValue();
    const int last = static_cast<int>(m_Points.size()) - 1;
    for (int i = 1; i < last; ++i) {
        const float index = static_cast<float>(i);
        Vector3 point = Origin() + direction * (m_PointDistance * index);
        point.x += m_PositionOffsetRange.GetRandomValue() * m_PointDistanceMultiplier;
        point.y += m_PositionOffsetRange.GetRandomValue() * m_PointDistanceMultiplier;
        m_Points[i] = point + arc * (m_ArcMultiplier * GetArcRatio(index / static_cast<float>(last)));
    }
    GetLineRenderer()->SetPositions(m_Points);
    GetLineRenderer()->SetWidthMultiplier(m_WidthRange.GetRandomValue() * m_WidthMultiplier);
}
