#pragma once

#include "core/random/Random.h"
#include "core/time/VelkarTimer.h"
#include "engine/animation/cameras/CameraExtension.h"
#include "game/foundation/loop/IPhysicsUpdate.h"
#include "game/foundation/loop/PhysicsRegistration.h"

class GameScene;

namespace TavixStudios::Velkar::GameScene::Cameras {

/// The run's one shake, which every virtual camera adds to its view. It stands still while the run does.
class CameraShakeController final : public Engine::Component, public SeededRandom::ISeed, public IPhysicsUpdate {
public:
    static void Describe(Engine::Fields<CameraShakeController>& fields);

    /// False when what is left of a running shake is stronger. A negative time means the configured one.
    bool StartShake(float intensity, float time);
    void StopShake() { EndCameraShake(); }
    /// Stops the timer and puts the view back at rest.
    void EndCameraShake();
    bool IsShaking() const { return m_ShakeTimer.IsStarted(); }
    /// Whether a shake of that intensity and duration replaces the running one.
    bool ShouldOverrideCurrentShake(float newIntensity, float newDuration) const;
    void DoCameraShake();

    /// In halves of the view's height.
    Engine::Vector2 ShakeOffset() const { return m_ShakeOffset; }
    Engine::Quaternion OrientationOffset() const { return m_OrientationOffset; }

    void SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) override;
    int GetSeedOffset() const override { return 0; }
    void OnPhysicsUpdate() override { m_ShakeTimer.Update(); }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { m_PhysicsSteps.Unregister(); }

    float CurrentIntensity() const { return m_IntensityMultiplier * (1.0f - m_ShakeTimer.Ratio()); }

    Engine::Ref<::GameScene> m_GameScene;  // whose stream the shake draws from
    PhysicsRegistration m_PhysicsSteps;
    VelkarTimer m_ShakeTimer;
    float m_IntensityMultiplier = 0.0f;
    Engine::Vector2 m_ShakeOffset;
    Engine::Quaternion m_OrientationOffset = Engine::Quaternions::Identity;
    std::shared_ptr<SeededRandom::Random> m_Random = std::make_shared<SeededRandom::Random>(0);
};

}  // namespace TavixStudios::Velkar::GameScene::Cameras

/// Adds the run's shake to the virtual camera on its object.
class CameraShakeExtension final : public Engine::CameraExtension {
public:
    void AssignController(Engine::Ref<TavixStudios::Velkar::GameScene::Cameras::CameraShakeController> controller) {
        m_Controller = controller;
    }

    void PostPipelineStageCallback(Engine::VirtualCamera& camera, Engine::CameraStage stage, Engine::CameraState& state,
                                   float deltaTime) override;

private:
    void Start() override;

    float m_InitialOrthographicSize = 0.0f;
    Engine::Ref<TavixStudios::Velkar::GameScene::Cameras::CameraShakeController> m_Controller;
};
