/*
 * Holds the cameras by name and applies one shared fit to them. The first Instance() or Init()
 * makes a persistent object whose Awake loads both built-in cameras, fits them and starts
 * listening for screen resizes. The instance, the size event and the clear colour live in
 * AppState, and the cameras live in the component. m_OwnSizes remembers the size a fitted camera
 * had before its first fit, which is where a resize starts again.
 */
#include "presentation/cameras/CameraManager.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/base/AppState.h"
#include "engine/base/Log.h"
#include "engine/device/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "presentation/cameras/SceneCameraSetup.h"

using namespace Engine;

namespace {

constexpr std::string_view kMainCameraKey = "MainCamera";
constexpr std::string_view kGuiCameraKey = "GUICamera";

struct CameraManagerState {
    Ref<CameraManager> instance;
    Event<> orthographicSizeChanged;
    Color clearColor = Color::Black;
};

}  // namespace

ENGINE_CLASS(CameraManager, Component);

Ref<CameraManager> CameraManager::Instance() {
    Init();
    return AppState<CameraManagerState>().instance;
}

bool CameraManager::IsInstanceNull() {
    return !AppState<CameraManagerState>().instance;
}

// Does nothing when a manager exists. Instance() reads the state straight after this, so it counts
// on Awake having stored the instance by then.
void CameraManager::Init() {
    if (!IsInstanceNull()) return;
    const Ref<GameObject> object = GameObject::Create("CameraManager");
    object->AddComponent<CameraManager>();
    DontDestroyOnLoad(object);
}

Event<>& CameraManager::OnOrthograpicCameraSizeChanged() {
    return AppState<CameraManagerState>().orthographicSizeChanged;
}

Color& CameraManager::CLEAR_COLOR() {
    return AppState<CameraManagerState>().clearColor;
}

void CameraManager::Awake() {
    // A second manager stops here, before it could load another pair of cameras or listen for
    // resizes.
    if (!IsInstanceNull()) {
        Log::Warning("CameraManager has already been initialized.");
        return;
    }
    AppState<CameraManagerState>().instance = this;
    m_CameraSetup = SceneCameraSetup::GetCameraSetup();
    m_CameraResizer.CalculateAspect();
    m_MainCamera = CreateCamera(kMainCameraKey, MAIN_CAMERA_PATH);
    CreateCamera(kGuiCameraKey, GUI_CAMERA_PATH);
    RecalculateAspect();
    Screen::Resized().Add(this, &CameraManager::OnScreenResized);
}

Ref<Camera> CameraManager::CreateCamera(std::string_view key, std::string_view path) {
    const Ref<Camera> original = Resources::Load<Camera>(path);
    if (!original) throw FileNotFound(fmt::format("There is no camera template at {}.", path));

    const Ref<Camera> camera = Instantiate(original);
    m_Cameras.Set(key, camera);
    // The template's size has to be noted before RecalculateAspect runs, since the fit may
    // overwrite it.
    m_OwnSizes.insert_or_assign(std::string(key), camera->OrthographicSize());
    DontDestroyOnLoad(camera->GetGameObject());
    return camera;
}

Ref<Camera> CameraManager::GUICamera() const {
    return Item(kGuiCameraKey);
}

Ref<Camera> CameraManager::Item(std::string_view key) const {
    const Ref<Camera> camera = m_Cameras.At(key);
    if (!camera) Log::Error("Camera is not registered");
    return camera;
}

void CameraManager::RegisterCamera(std::string_view cameraName, Ref<Camera> cam, bool applyAspect) {
    if (m_Cameras.Contains(cameraName)) {
        Log::Error("Camera with this name already exists!");
        return;
    }
    if (applyAspect) {
        // Noted before ApplyAspect changes it. A camera without an entry here is passed over by
        // OnScreenResized.
        m_OwnSizes.insert_or_assign(std::string(cameraName), cam->OrthographicSize());
        ApplyAspect(cam);
    }
    m_Cameras.Add(cameraName, cam);
}

void CameraManager::UnregisterCamera(std::string_view cameraName) {
    if (!m_Cameras.Remove(cameraName)) Log::Warning("Camera already removed!");
    // An entry left behind would make a later camera of the same name, registered without the fit,
    // be resized from the old one's size.
    if (const auto own = m_OwnSizes.find(cameraName); own != m_OwnSizes.end()) m_OwnSizes.erase(own);
}

// Reaches every live camera in the registry, with or without an entry in m_OwnSizes, and starts
// from its present size, not its own.
void CameraManager::RecalculateAspect() {
    m_CameraResizer.CalculateAspect();
    for (const auto& [key, camera] : m_Cameras) {
        if (camera) ApplyAspect(camera);
    }
}

// Each fitted camera is fitted from the size it came with, as if the game had started in a window of the new shape: a
// shape the fit leaves the size alone on must not keep the size of the shape before it.
void CameraManager::OnScreenResized() {
    // A run has its own size on the main camera, which the fit would replace with the interface's.
    const Ref<Camera> gui = m_Cameras.GetOr(kGuiCameraKey);
    // Both sizes are read before the loop changes them. With main at 500 and interface at 384 the
    // main camera gets its 500 back afterwards; with both at 384 both take the new fit.
    const float mainSize = m_MainCamera ? m_MainCamera->OrthographicSize() : 0.0f;
    const float guiSize = gui ? gui->OrthographicSize() : 0.0f;
    const bool hasOwnSize = m_MainCamera && gui && mainSize != guiSize;
    m_CameraResizer.CalculateAspect();
    for (const auto& [key, camera] : m_Cameras) {
        const auto own = m_OwnSizes.find(key);
        if (!camera || own == m_OwnSizes.end()) continue;
        camera->SetOrthographicSize(own->second);
        ApplyAspect(camera);
    }
    if (hasOwnSize) m_MainCamera->SetOrthographicSize(mainSize);
    // Raised last, so that listeners find the main camera's size already restored, and only if the
    // interface's size really changed.
    if (gui && gui->OrthographicSize() != guiSize) OnOrthograpicCameraSizeChanged().Raise();
}

// The size is not stored in m_OwnSizes. It also makes both cameras equal, so the next resize
// replaces it with the fit.
void CameraManager::ChangeOrthographicSize(float orthographicSize) {
    m_MainCamera->SetOrthographicSize(orthographicSize);
    GUICamera()->SetOrthographicSize(orthographicSize);
    OnOrthograpicCameraSizeChanged().Raise();
}

void CameraManager::SetAllCamerasEnabled(bool isEnabled, const std::vector<std::string>& excludedKeys) {
    for (const auto& [key, camera] : m_Cameras) {
        if (camera && std::ranges::count(excludedKeys, key) == 0) camera->SetEnabled(isEnabled);
    }
}
