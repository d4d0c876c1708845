/*
 * Registers the camera on its object by name at Awake, with the fit, and unregisters it on
 * destruction.
 */
#include "presentation/cameras/ManagedCamera.h"

#include "engine/assets/Fields.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;

ENGINE_CLASS(ManagedCamera, Component);

void ManagedCamera::Describe(Fields<ManagedCamera>& fields) {
    fields.Requires<Camera>();
    fields.Required("m_CameraName", &ManagedCamera::m_CameraName);
}

void ManagedCamera::Awake() {
    CameraManager::Instance()->RegisterCamera(m_CameraName, GetComponent<Camera>(), true);
}

void ManagedCamera::OnDestroy() {
    // Instance() would make a new manager if the old one had gone first.
    if (!CameraManager::IsInstanceNull()) CameraManager::Instance()->UnregisterCamera(m_CameraName);
}
