#pragma once

#include "core/time/Timer.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "presentation/cameras/shake/ICameraShake.h"

namespace Engine {
class Camera;
}

namespace TavixStudios::Velkar::Utilities::Cameras {

/// Shakes a camera that rests at the origin and has no virtual camera. A running shake is never replaced.
class CameraShakeController final : public Engine::Component, public ICameraShake {
public:
    static void Describe(Engine::Fields<CameraShakeController>& fields);

    enum class eCameraType { MAIN, UI };
    friend ENGINE_ENUM(eCameraType, MAIN, UI);

    static constexpr float DEFAULT_SHAKE_TIME = 0.2f;

    bool Shake(float intensity, float time) override;
    void StopShake() override { EndCameraShake(); }
    void DoCameraShake();
    void EndCameraShake();
    void UpdateCamera() const;
    /// It has no stream of its own: the shake draws from the global one.
    int GetSeedOffset() const { return 0; }

private:
    void Start() override;
    void Update() override { m_ShakeTimer.Update(); }
    void OnDestroy() override;

    eCameraType m_Type = eCameraType::MAIN;
    Engine::Ref<Engine::Camera> m_Camera;
    Timer m_ShakeTimer;
    float m_IntensityMultiplier = 0.0f;
    Engine::Vector2 m_ShakeOffset{0.0f};
    Engine::Quaternion m_OrientationOffset = Engine::Quaternions::Identity;
};

}  // namespace TavixStudios::Velkar::Utilities::Cameras
