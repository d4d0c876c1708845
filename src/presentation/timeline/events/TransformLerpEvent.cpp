#include "presentation/timeline/events/TransformLerpEvent.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Transform.h"

using namespace Engine;

namespace TavixStudios::Utilities::Timeline {

namespace {

/// Component by component, without taking the shorter way, so that the object turns as its angles were authored:
/// from 0 to 270 degrees it turns through 135, not back through -45. The result is made a unit again; where the two
/// ends cancel out (the same pose a whole turn apart) the start stands for both.
Quaternion LerpComponents(Quaternion from, Quaternion to, float ratio) {
    const Quaternion mixed = from * (1.0f - ratio) + to * ratio;
    const float length = glm::length(mixed);
    return length > 1e-6f ? mixed / length : from;
}

}  // namespace

ENGINE_CLASS(TransformLerpEvent, TimelineBaseEvent);

void TransformLerpEvent::Describe(Fields<TransformLerpEvent>& fields) {
    fields.Optional("m_IsAbsolute", &TransformLerpEvent::m_IsAbsolute);
    fields.Optional("m_StartPosition", &TransformLerpEvent::m_StartPosition);
    fields.Optional("m_FinalPosition", &TransformLerpEvent::m_FinalPosition);
    fields.Optional("m_StartAngles", &TransformLerpEvent::m_StartAngles);
    fields.Optional("m_FinalAngles", &TransformLerpEvent::m_FinalAngles);
    fields.Optional("m_StartScale", &TransformLerpEvent::m_StartScale);
    fields.Optional("m_FinalScale", &TransformLerpEvent::m_FinalScale);
}

void TransformLerpEvent::OnUpdate(float ratio) {
    const Vector3 position = Vectors::LerpUnclamped(m_StartPosition, m_FinalPosition, ratio);
    const Quaternion rotation =
        LerpComponents(Quaternions::Euler(m_StartAngles), Quaternions::Euler(m_FinalAngles), ratio);
    const auto transform = GetTransform();
    if (m_IsAbsolute) {
        transform->SetPosition(position);
        transform->SetRotation(rotation);
    } else {
        transform->SetLocalPosition(position);
        transform->SetLocalRotation(rotation);
    }
    transform->SetLocalScale(Vectors::LerpUnclamped(m_StartScale, m_FinalScale, ratio));
}

}  // namespace TavixStudios::Utilities::Timeline
