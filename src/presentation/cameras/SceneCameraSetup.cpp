/*
 * Chooses between two camera sizes by the key of the current view and hands the choice to
 * CameraManager, which sets it on the main and interface cameras and raises its size event. The
 * record itself is loaded from a fixed path.
 */
#include "presentation/cameras/SceneCameraSetup.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/device/Screen.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;

ENGINE_CLASS(SceneCameraSetup, Asset);

void SceneCameraSetup::Describe(Fields<SceneCameraSetup>& fields) {
    fields.Optional("m_RespectSafeAreas", &SceneCameraSetup::m_RespectSafeAreas);
    fields.Optional("m_DefaultCameraOrthographicSize", &SceneCameraSetup::m_DefaultCameraOrthographicSize);
    fields.Optional("m_MinSupportAspectRatio", &SceneCameraSetup::m_MinSupportAspectRatio);
    fields.Optional("m_OrthographicSize", &SceneCameraSetup::m_OrthographicSize);
    fields.Optional("m_SceneKeys", &SceneCameraSetup::m_SceneKeys);
}

Ref<SceneCameraSetup> SceneCameraSetup::GetCameraSetup() {
    return Resources::Load<SceneCameraSetup>(PATH);
}

void SceneCameraSetup::RefreshCamerasForScene(std::string_view sceneKey) const {
    if (!ShouldApplyCameraChanges()) return;
    // With the default values a listed view gets size 320 and any other 384. An empty list gives
    // every view the default size.
    if (ContainsKeyForScene(sceneKey)) {
        CameraManager::Instance()->ChangeOrthographicSize(m_OrthographicSize);
    } else {
        ReloadDefaults();
    }
}

bool SceneCameraSetup::ShouldApplyCameraChanges() const {
    const Vector2 screen = Screen::Size();
    // The ratio is an exception, not a lower bound: at the default 4/3 a 1024x768 screen is left
    // alone, while 768x1024 (0.75) is changed. m_RespectSafeAreas serves as the on switch.
    return m_RespectSafeAreas && std::abs(screen.x / screen.y - m_MinSupportAspectRatio) > Mathf::Epsilon;
}

bool SceneCameraSetup::ContainsKeyForScene(std::string_view sceneKey) const {
    return std::ranges::find(m_SceneKeys, sceneKey) != m_SceneKeys.end();
}

// Does not ask ShouldApplyCameraChanges, so a direct call sets the size on any screen.
void SceneCameraSetup::ReloadDefaults() const {
    CameraManager::Instance()->ChangeOrthographicSize(m_DefaultCameraOrthographicSize);
}
