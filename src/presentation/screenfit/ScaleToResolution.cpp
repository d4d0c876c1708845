/*
 * Compares the screen's shape with the default size once, in Awake, then shifts the object away
 * from its anchored edge and enlarges it by the same ratio. The shift depends on the camera's
 * orthographic size, so a camera must be chosen before it is worked out.
 */
#include "presentation/screenfit/ScaleToResolution.h"

#include "engine/assets/Fields.h"
#include "engine/device/Screen.h"
#include "engine/scene/Transform.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;

ENGINE_CLASS(ScaleToResolution, Component);

void ScaleToResolution::Describe(Fields<ScaleToResolution>& fields) {
    fields.Optional("m_DefaultSize", &ScaleToResolution::m_DefaultSize);
    fields.Optional("m_Anchor", &ScaleToResolution::m_Anchor);
    fields.Optional("m_ScaleType", &ScaleToResolution::m_ScaleType);
    fields.Optional("m_CameraToUse", &ScaleToResolution::m_CameraToUse);
}

void ScaleToResolution::Awake() {
    const Vector2 fit = m_DefaultSize / Screen::Size();
    // Dividing the larger by the smaller keeps the ratio at 1 or above. A default of 1024 by 768
    // on a 1920 by 1080 screen gives 0.533 and 0.711, and so 1.333.
    m_ScaleRatio = fit.x < fit.y ? fit.y / fit.x : fit.x / fit.y;
    if (!m_CameraToUse) m_CameraToUse = CameraManager::Instance()->GUICamera();

    const Ref<Transform> transform = GetTransform();
    const float size = m_CameraToUse->Orthographic() ? m_CameraToUse->OrthographicSize() : 1.0f;
    // A size of 5 and a ratio of 1.333 give a shift of 1.67 units.
    const float shift = size * (m_ScaleRatio - 1.0f);
    transform->SetLocalPosition(transform->LocalPosition() + AwayFromAnchor() * shift);

    Vector3 scale = transform->LocalScale();
    if (m_ScaleType != ScaleType::HEIGHT_ONLY) scale.x *= m_ScaleRatio;
    if (m_ScaleType != ScaleType::WIDTH_ONLY) scale.y *= m_ScaleRatio;
    transform->SetLocalScale(scale);
}

Vector3 ScaleToResolution::AwayFromAnchor() const {
    switch (m_Anchor) {
        case AnchorPos::LEFT: return Vectors::Right;
        case AnchorPos::RIGHT: return Vectors::Left;
        case AnchorPos::BOTTOM: return Vectors::Up;
        case AnchorPos::TOP: return Vectors::Down;
        default: return Vectors::Zero;
    }
}
