/*
 * Directs the run's cameras: one virtual camera is live, while shake and zoom reach them all.
 * OnAwake must come first, since it reloads the shared settings, hands the shake controller to
 * each camera and gathers the zoom controllers that later calls loop over. SwitchCamera then picks
 * the live camera by priority. Damage and speed are turned into shake and zoom through the
 * settings from Config.
 */
#include "game/run/cameras/CamerasController.h"

#include "engine/animation/cameras/CameraBrain.h"
#include "engine/animation/cameras/CameraFraming.h"
#include "engine/animation/cameras/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/health/HealthComponent.h"
#include "game/run/cameras/CameraConfigs.h"
#include "game/run/cameras/CameraShakeController.h"
#include "game/run/cameras/CameraZoomController.h"
#include "game/run/cameras/VirtualCameraResizer.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/cameras/VisibilityUpdater.h"

using namespace Engine;

ENGINE_CLASS(CamerasController, Component);

namespace {

// Held in the application's state, so the static Config can serve it without a controller.
struct SharedConfig {
    Owned<CameraConfigs> config;
};

void LoadConfig() {
    Owned<CameraConfigs>& config = AppState<SharedConfig>().config;
    config = Create<CameraConfigs>();
    config->Load();
}

Ref<Camera> MainCamera() {
    return CameraManager::Instance()->MainCamera();
}

// What starts on coming into view during a run starts where it would on the laid-out screen.
std::optional<Rect> LayoutViewOfTheRun() {
    const Ref<CamerasController> cameras = InGameServiceLocator::Find<CamerasController>();
    return cameras ? cameras->LayoutViewport() : std::nullopt;
}

// Exists for its side effect at static initialisation: the layout view is registered before any
// run starts, and the value itself is not read.
[[maybe_unused]] const bool kIsLayoutViewGiven = [] {
    VisibilityUpdater::SetLayoutView(&LayoutViewOfTheRun);
    return true;
}();

}  // namespace

void CamerasController::GameCamera::Describe(Fields<GameCamera>& fields) {
    fields.Required("m_CameraType", &GameCamera::m_CameraType);
    fields.Required("m_VirtualCamera", &GameCamera::m_VirtualCamera);
}

void CamerasController::Describe(Fields<CamerasController>& fields) {
    fields.Required("m_Cameras", &CamerasController::m_Cameras);
    fields.Required("m_CameraShakeController", &CamerasController::m_CameraShakeController);
    fields.Optional("m_CameraBlends", &CamerasController::m_CameraBlends);
}

const CameraConfigs& CamerasController::Config() {
    // Loads on demand for callers that come before OnAwake. As OnAwake replaces the object, call
    // Config again instead of keeping its reference from one run to the next.
    if (!AppState<SharedConfig>().config) LoadConfig();
    return *AppState<SharedConfig>().config;
}

void CamerasController::OnAwake() {
    LoadConfig();
    if (m_CameraBlends) MainCamera()->GetComponent<CameraBrain>()->SetCustomBlends(m_CameraBlends);

    // Cleared so that a second OnAwake doesn't list a controller twice.
    m_ZoomControllers.clear();
    for (const GameCamera& camera : m_Cameras) {
        // Every listed camera must carry a CameraShakeExtension, as the result is used unchecked;
        // a zoom controller is optional.
        camera.m_VirtualCamera->GetComponent<CameraShakeExtension>()->AssignController(m_CameraShakeController);
        if (const auto zoom = camera.m_VirtualCamera->GetComponent<CameraZoomController>()) {
            m_ZoomControllers.push_back(zoom);
        }
    }
}

void CamerasController::SwitchCamera(eCameraType cameraType) {
    const auto chosen = std::ranges::find(m_Cameras, cameraType, &GameCamera::m_CameraType);
    // Thrown before any priority changes, so an unknown type leaves the live camera as it was.
    if (chosen == m_Cameras.end()) throw KeyNotFound("The run has no camera of type " + EnumName(cameraType) + ".");

    // Lowering all before raising one leaves exactly one camera on top, whichever was live before.
    for (const GameCamera& camera : m_Cameras) camera.m_VirtualCamera->SetPriority(DEACTIVATED_CAMERA_PRIORITY);
    chosen->m_VirtualCamera->SetPriority(ACTIVATED_CAMERA_PRIORITY);
    MainCamera()->GetComponent<CameraBrain>()->SetWorldUpOverride(chosen->m_VirtualCamera->GetTransform());
    m_CurrentGameCamera = *chosen;
}

bool CamerasController::Shake(float intensity, float time) {
    return m_CameraShakeController->StartShake(intensity, time);
}

float CamerasController::LookUpDamageToShake(float damage) const {
    const auto health = InGameServiceLocator::Instance()->GetService<PlayerCar>()->Health();
    // Damage of 25 against a maximum health of 200 looks up 12.5 percent. The maximum is used, not
    // the health left, so equal damage shakes equally however hurt the hero is.
    return Config().ShakeForPercent(damage / health->MaxHealth() * 100.0f);
}

void CamerasController::StopShake() {
    m_CameraShakeController->EndCameraShake();
}

bool CamerasController::IsShaking() const {
    return m_CameraShakeController->IsShaking();
}

void CamerasController::SetVelocity(Vector2 velocity) {
    const CameraConfiguration& data = Config().Data();
    // Only the speed counts, not the direction. With speeds 10 to 30 and zoom ratios 1.0 to 1.4, a
    // speed of 20 gives 0.5 and so a multiplier of 1.2.
    const float ratio = Mathf::InverseLerp(data.MinCarSpeedForZoom, data.MaxCarSpeedForZoom, glm::length(velocity));
    const float multiplier = Mathf::Lerp(data.MinZoomRatio, data.MaxZoomRatio, ratio);
    for (const auto& zoom : m_ZoomControllers) zoom->ChangeOrthographicSize(multiplier);
}

void CamerasController::LockOrthographicSize(float baseMultiplier) {
    for (const auto& zoom : m_ZoomControllers) zoom->LockOrthographicSize(baseMultiplier);
}

void CamerasController::UnlockOrthographicSize() {
    for (const auto& zoom : m_ZoomControllers) zoom->UnlockOrthographicSize();
}

void CamerasController::EnableZoomLerping(bool enabled) {
    for (const auto& zoom : m_ZoomControllers) zoom->EnableLerping(enabled);
}

void CamerasController::OnWorldShifted(Vector3 amount) {
    MainCamera()->GetTransform()->Translate(amount);
    // The framing remembers world positions between frames. Moving them with the main camera, on
    // idle cameras too, keeps the shift from looking like a jump of the target that has to be
    // followed.
    for (const GameCamera& camera : m_Cameras) {
        const Ref<CameraFraming> framing = camera.m_VirtualCamera->Framing();
        framing->SetPreviousCameraPosition(framing->PreviousCameraPosition() + amount);
        framing->SetTrackedPoint(framing->TrackedPoint() + amount);
    }
    // Refreshes the live camera at once with no time passing; before the first switch there is
    // none.
    if (const auto live = CurrentVirtualCamera()) live->UpdateCameraState(Vectors::Up, 0.0f);
}

std::optional<Rect> CamerasController::LayoutViewport() const {
    const Ref<VirtualCamera> live = CurrentVirtualCamera();
    // No live camera, or one without a resizer, gives no layout view.
    const Ref<VirtualCameraResizer> resizer = live ? live->GetComponent<VirtualCameraResizer>() : nullptr;
    return resizer ? resizer->LayoutViewport(MainCamera()->Aspect()) : std::nullopt;
}

Vector4 CamerasController::GetScreenEdges() const {
    const Ref<Camera> camera = MainCamera();
    const Vector3 centre = camera->GetTransform()->Position();
    const float halfHeight = camera->OrthographicSize();
    const float halfWidth = halfHeight * camera->Aspect();
    // A camera at (0, 5) with size 10 and aspect 0.5 gives -5, 5, 15 and -5.
    return {centre.x - halfWidth, centre.x + halfWidth, centre.y + halfHeight, centre.y - halfHeight};
}
