#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/render/Camera.h"
#include "presentation/cameras/CameraSizeCalculator.h"

class SceneCameraSetup;

/// The registry of named cameras. It makes the world's camera and the interface's, keeps them across scene loads, and
/// fits all that it knows to the screen.
class CameraManager final : public Engine::Component {
public:
    static constexpr std::string_view MAIN_CAMERA_PATH = "Prefabs/Cameras/MainCamera";
    static constexpr std::string_view GUI_CAMERA_PATH = "Prefabs/Cameras/GUICamera";

    /// Makes the manager, and with it both cameras, when there is none.
    static Engine::Ref<CameraManager> Instance();
    static bool IsInstanceNull();
    static void Init();

    /// Raised by ChangeOrthographicSize.
    static Engine::Event<>& OnOrthograpicCameraSizeChanged();
    /// What a full-screen page is cleared to.
    static Engine::Color& CLEAR_COLOR();

    CameraManager() : Component(Passive{}) {}

    Engine::Ref<Engine::Camera> MainCamera() const { return m_MainCamera; }
    Engine::Ref<Engine::Camera> GUICamera() const;
    /// Throws KeyNotFound for a name that is not registered. A destroyed camera is logged, and gives none.
    Engine::Ref<Engine::Camera> Item(std::string_view key) const;
    std::vector<std::string> RegisteredKeys() const { return m_Cameras.Keys(); }
    /// The camera under that name, or none when the name is free or its camera is gone; logs nothing.
    Engine::Ref<Engine::Camera> Find(std::string_view key) const { return m_Cameras.GetOr(key); }

    /// Empty when the game has no sizes by view.
    Engine::Ref<SceneCameraSetup> CameraSetup() const { return m_CameraSetup; }
    void SetCameraSetup(Engine::Ref<SceneCameraSetup> setup) { m_CameraSetup = setup; }

    /// A name that is taken is logged, and nothing changes. A camera registered without the fit keeps its own view
    /// when the window changes its size too; one registered with it is fitted again from the size it came with.
    void RegisterCamera(std::string_view cameraName, Engine::Ref<Engine::Camera> cam, bool applyAspect);
    void UnregisterCamera(std::string_view cameraName);

    void ApplyAspect(Engine::Ref<Engine::Camera> cam) const { m_CameraResizer.ApplyAspect(*cam); }
    void RecalculateAspect();
    /// Of the main and the interface camera only.
    void ChangeOrthographicSize(float orthographicSize);
    void SetAllCamerasEnabled(bool isEnabled, const std::vector<std::string>& excludedKeys = {});

private:
    void Awake() override;
    Engine::Ref<Engine::Camera> CreateCamera(std::string_view key, std::string_view path);
    void OnScreenResized();

    Engine::OrderedMap<std::string, Engine::Ref<Engine::Camera>> m_Cameras;
    std::map<std::string, float, std::less<>> m_OwnSizes;  // of the cameras fitted again on a resize
    Engine::Ref<Engine::Camera> m_MainCamera;
    CameraSizeCalculator m_CameraResizer;
    Engine::Ref<SceneCameraSetup> m_CameraSetup;
};
