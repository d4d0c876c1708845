/*
 * Eases one virtual camera's size towards a target that callers set as a multiple of its initial
 * size.
 */
#include "game/run/cameras/CameraZoomController.h"

#include "core/logging/Detavix.h"
#include "engine/animation/cameras/VirtualCamera.h"
#include "game/run/cameras/CameraConfigs.h"
#include "game/run/cameras/CamerasController.h"

using namespace Engine;

ENGINE_CLASS(CameraZoomController, Component);

void CameraZoomController::Describe(Fields<CameraZoomController>& fields) {
    fields.Required("m_VirtualCamera", &CameraZoomController::m_VirtualCamera);
}

void CameraZoomController::Awake() {
    m_TargetOrthographicSize = m_InitialOrthographicSize = m_VirtualCamera->OrthographicSize();
}

void CameraZoomController::ChangeOrthographicSize(float baseMultiplier) {
    if (m_IsLocked) {
        Detavix::LogWarning("CameraZoomController", "Trying to change the zoom of a locked camera.");
        return;
    }
    // Multiplies the initial size, not the current one, so repeated calls don't compound: from 10,
    // a multiplier of 1.2 gives 12 each time.
    m_TargetOrthographicSize = m_InitialOrthographicSize * baseMultiplier;
}

void CameraZoomController::LockOrthographicSize(float baseMultiplier) {
    ChangeOrthographicSize(baseMultiplier);
    // Set last, because ChangeOrthographicSize refuses once the flag is up. The lock holds the
    // target only; Update still eases towards it.
    m_IsLocked = true;
}

void CameraZoomController::Update() {
    // Unscaled time keeps the zoom moving while the game's time is slowed or stopped.
    const float ratio = m_IsLerping ? CamerasController::Config().Data().ZoomSpeed * Time::UnscaledDeltaTime() : 1.0f;
    m_VirtualCamera->SetOrthographicSize(
        Mathf::Lerp(m_VirtualCamera->OrthographicSize(), m_TargetOrthographicSize, ratio));
}
