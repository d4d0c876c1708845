#pragma once

#include "game/foundation/loop/IOrderableExecution.h"
#include "game/run/cameras/CameraType.h"
#include "presentation/cameras/shake/ICameraShake.h"

namespace Engine {
class CameraBlends;
class CameraBrain;
class VirtualCamera;
}  // namespace Engine
class CameraConfigs;
class CameraZoomController;
namespace TavixStudios::Velkar::GameScene::Cameras {
class CameraShakeController;
}

/// Chooses which of the run's virtual cameras the main camera shows, and shakes and zooms them.
class CamerasController final : public Engine::Component, public IOrderableExecution, public ICameraShake {
public:
    struct GameCamera {
        static void Describe(Engine::Fields<GameCamera>& fields);

        eCameraType m_CameraType = eCameraType::LOADING;
        Engine::Ref<Engine::VirtualCamera> m_VirtualCamera;
    };

    static constexpr int DEACTIVATED_CAMERA_PRIORITY = 10;
    static constexpr int ACTIVATED_CAMERA_PRIORITY = 11;

    static void Describe(Engine::Fields<CamerasController>& fields);

    /// Read anew for each run.
    static const CameraConfigs& Config();

    CamerasController() : Component(Passive{}) {}

    void SwitchCamera(eCameraType cameraType);
    const GameCamera& CurrentGameCamera() const { return m_CurrentGameCamera; }
    /// Empty until the first switch.
    Engine::Ref<Engine::VirtualCamera> CurrentVirtualCamera() const { return m_CurrentGameCamera.m_VirtualCamera; }

    /// An intensity of 1 is a hard crash.
    bool Shake(float intensity, float time) override;
    void ShakeByDamage(float damage, float time) { Shake(LookUpDamageToShake(damage), time); }
    /// The intensity for that much damage to the hero.
    float LookUpDamageToShake(float damage) const;
    void StopShake() override;
    bool IsShaking() const;
    Engine::Ref<TavixStudios::Velkar::GameScene::Cameras::CameraShakeController> CameraShakeController() const {
        return m_CameraShakeController;
    }

    /// Zooms by the speed.
    void SetVelocity(Engine::Vector2 velocity);
    void LockOrthographicSize(float baseMultiplier);
    void UnlockOrthographicSize();
    void EnableZoomLerping(bool enabled);

    void OnWorldShifted(Engine::Vector3 amount);
    /// Left, right, top and bottom of the main camera's view, in the world.
    Engine::Vector4 GetScreenEdges() const;
    /// The part of the main camera's view that the live camera would show on the screen the road is laid out for, in
    /// viewport units; none when the view shows no more than that.
    std::optional<Engine::Rect> LayoutViewport() const;

    void OnAwake() override;

private:
    std::vector<GameCamera> m_Cameras;
    Engine::Ref<TavixStudios::Velkar::GameScene::Cameras::CameraShakeController> m_CameraShakeController;
    Engine::Ref<Engine::CameraBlends> m_CameraBlends;

    GameCamera m_CurrentGameCamera;
    std::vector<Engine::Ref<CameraZoomController>> m_ZoomControllers;
};
