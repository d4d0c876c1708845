/*
 * Shakes a camera by a random offset and tilt that fade over a timer. Shake starts the timer and
 * Update advances it; the callbacks subscribed in Start draw a new offset on each timer update and
 * put the camera back at the end. Both paths go through UpdateCamera, the one place that writes to
 * the transform.
 */
#include "presentation/cameras/shake/CameraShakeController.h"

#include "engine/assets/Fields.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;

namespace TavixStudios::Velkar::Utilities::Cameras {

ENGINE_CLASS(CameraShakeController, Component);

void CameraShakeController::Describe(Fields<CameraShakeController>& fields) {
    fields.Optional("m_Type", &CameraShakeController::m_Type);
}

void CameraShakeController::Start() {
    const auto cameras = CameraManager::Instance();
    m_Camera = m_Type == eCameraType::UI ? cameras->GUICamera() : cameras->MainCamera();
    m_ShakeTimer.m_OnUpdate.Add(this, &CameraShakeController::DoCameraShake);
    m_ShakeTimer.m_OnDone.Add(this, &CameraShakeController::EndCameraShake);
}

void CameraShakeController::OnDestroy() {
    // The camera outlives the screen that was shaking it.
    if (m_ShakeTimer.IsStarted()) EndCameraShake();
}

bool CameraShakeController::Shake(float intensity, float time) {
    // Refusing here also keeps the running shake's intensity and remaining time untouched.
    if (m_ShakeTimer.IsStarted()) return false;
    m_IntensityMultiplier = intensity;
    m_ShakeTimer.Start(time < 0.0f ? DEFAULT_SHAKE_TIME : time);
    // The first offset is applied at once, without waiting for the next Update.
    DoCameraShake();
    return true;
}

void CameraShakeController::DoCameraShake() {
    // Fades linearly: an intensity of 0.4 at a ratio of 0.25 leaves a strength of 0.3, which
    // scales both the offset and the tilt.
    const float strength = m_IntensityMultiplier * (1.0f - m_ShakeTimer.Ratio());
    m_ShakeOffset = Random::InsideUnitCircle() * strength;
    m_OrientationOffset = Quaternions::Euler(0.0f, 0.0f, strength * Random::Range(-1.0f, 1.0f));
    UpdateCamera();
}

void CameraShakeController::EndCameraShake() {
    m_ShakeTimer.Reset();
    m_ShakeOffset = {};
    m_OrientationOffset = Quaternions::Identity;
    UpdateCamera();
}

void CameraShakeController::UpdateCamera() const {
    if (!m_Camera) return;
    const auto transform = m_Camera->GetTransform();
    // Replaces x and y and keeps only the depth, so a zero offset is what returns the camera to
    // rest.
    transform->SetPosition(Vectors::WithZ(m_ShakeOffset, transform->Position().z));
    transform->SetRotation(m_OrientationOffset);
}

}  // namespace TavixStudios::Velkar::Utilities::Cameras
