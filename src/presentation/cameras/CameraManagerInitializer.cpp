/*
 * Brings up the camera manager as a start-up module, then makes the overlay objects if the
 * settings ask for them, and reports success last.
 */
#include "presentation/cameras/CameraManagerInitializer.h"

#include "core/initialization/InitializerUtility.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;
using namespace Tavix::Initialization;

ENGINE_CLASS(CameraManagerSettings, ModuleSettings);
ENGINE_CLASS(CameraManagerInitializer, ModuleInitializer<CameraManagerSettings>);

void CameraManagerSettings::Describe(Fields<CameraManagerSettings>& fields) {
    fields.Optional("m_IsOverlayEnabled", &CameraManagerSettings::m_IsOverlayEnabled);
    fields.Optional("m_OverlayPrefabs", &CameraManagerSettings::m_OverlayPrefabs);
}

void CameraManagerInitializer::InitializeModule() {
    CameraManager::Init();
    if (m_Settings->IsOverlayEnabled()) {
        // The copies are marked to outlive scene loads, as the manager's own cameras are.
        InitializerUtility::DontDestroyOnLoad(InitializerUtility::Instantiate(m_Settings->OverlayPrefabs()));
    }
    OnSuccess();
}

// Goes by the manager alone: it is also true when other code reached CameraManager::Instance()
// first, and says nothing of the overlays.
bool CameraManagerInitializer::IsModuleInitialized() const {
    return !CameraManager::IsInstanceNull();
}
