/*
 * Adds the camera on its object to the touch manager at Start and takes it out on destruction,
 * both only when m_AddToTouchManager is set.
 */
#include "presentation/cameras/CameraSetup.h"

#include "core/touch/TouchManager.h"
#include "engine/assets/Fields.h"

using namespace Engine;

ENGINE_CLASS(CameraSetup, Component);

void CameraSetup::Describe(Fields<CameraSetup>& fields) {
    fields.Requires<Camera>();
    fields.Optional("m_AddToTouchManager", &CameraSetup::m_AddToTouchManager);
}

void CameraSetup::Start() {
    if (!m_AddToTouchManager) return;
    const Ref<Camera> camera = GetComponent<Camera>();
    // The check keeps a camera that is already known from being added twice.
    if (!TouchManager::Instance()->HasCamera(camera)) TouchManager::Instance()->AddCamera(camera);
}

void CameraSetup::OnDestroy() {
    // The touch manager may be gone before this object.
    if (m_AddToTouchManager && !TouchManager::IsInstanceNull()) {
        TouchManager::Instance()->RemoveCamera(GetComponent<Camera>());
    }
}
