#include "presentation/timeline/events/TransformLerpEvent.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Transform.h"

using namespace Engine;

namespace TavixStudios::Utilities::Timeline {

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
        Quaternions::Lerp(Quaternions::Euler(m_StartAngles), Quaternions::Euler(m_FinalAngles), ratio);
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
