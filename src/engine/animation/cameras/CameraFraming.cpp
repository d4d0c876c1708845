/*
 * Places a camera so that its target sits at a chosen height on the screen, and lets it lag behind
 * by damping.
 */
#include "engine/animation/cameras/CameraFraming.h"

#include "engine/assets/Fields.h"

namespace Engine {

ENGINE_CLASS(CameraFraming, Component);

void CameraFraming::Describe(Fields<CameraFraming>& fields) {
    fields.Optional("screenY", &CameraFraming::m_ScreenY);
    fields.Optional("cameraDistance", &CameraFraming::m_CameraDistance);
    fields.Optional("damping", &CameraFraming::m_Damping);
}

Vector3 CameraFraming::Frame(Vector3 target, Vector3 worldUp, float orthographicSize, float deltaTime) {
    constexpr float LAG_LEFT_AFTER_DAMPING = 0.01f;
    // The exchange stands first so that the flag is set even when the delta time is negative. The
    // first call has no previous position to lag from.
    const bool isDamped = std::exchange(m_HasFramed, true) && deltaTime >= 0.0f;

    // Raising the camera lowers the target: screenY 0.75 with size 10 lifts it by 0.25 * 2 * 10 =
    // 5.
    Vector3 position =
        target + worldUp * ((m_ScreenY - 0.5f) * 2.0f * orthographicSize) + Vectors::Back * m_CameraDistance;
    // Only x and y are damped.
    for (int axis = 0; axis < 2; ++axis) {
        if (!isDamped || m_Damping[axis] <= 0.0f) continue;
        const float lag = std::pow(LAG_LEFT_AFTER_DAMPING, deltaTime / m_Damping[axis]);
        position[axis] = std::lerp(position[axis], m_PreviousCameraPosition[axis], lag);
    }
    m_TrackedPoint = target;
    m_PreviousCameraPosition = position;
    return position;
}

}  // namespace Engine
