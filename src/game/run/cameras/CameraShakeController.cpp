/*
 * Runs the one shake of the run and lays it over the virtual cameras. Physics updates drive the
 * timer, whose callbacks draw a new random offset and roll, or clear both at the end. Each
 * CameraShakeExtension reads these values from the controller it was assigned and adds them to its
 * own camera's state. The strength fades as the timer's ratio grows.
 */
#include "game/run/cameras/CameraShakeController.h"

#include "engine/animation/cameras/VirtualCamera.h"
#include "engine/assets/Fields.h"
#include "engine/base/Random.h"
#include "engine/device/Application.h"
#include "game/run/cameras/CameraConfigs.h"
#include "game/run/cameras/CamerasController.h"
#include "game/run/scene/GameScene.h"
#include "ui/flow/screens/FlowManager.h"

using namespace Engine;

ENGINE_CLASS(CameraShakeExtension, Component);

namespace TavixStudios::Velkar::GameScene::Cameras {

ENGINE_CLASS(CameraShakeController, Component);

void CameraShakeController::Describe(Fields<CameraShakeController>& fields) {
    fields.Optional("m_GameScene", &CameraShakeController::m_GameScene);
}

void CameraShakeController::Awake() {
    m_ShakeTimer.m_OnUpdate.Add(this, &CameraShakeController::DoCameraShake);
    m_ShakeTimer.m_OnDone.Add(this, &CameraShakeController::EndCameraShake);
    m_PhysicsSteps.Register(this);
}

// Outside the game's screens, as in a scene loaded on its own, it shakes the same way every time.
void CameraShakeController::Start() {
    if (!FlowManager::IsInstanceNull() && m_GameScene && m_GameScene->Random()) {
        SeedRandom(m_GameScene->Random());
    } else {
        // The fixed seed 0 gives the same stream of offsets on each run.
        m_Random = std::make_shared<SeededRandom::Random>(0);
    }
}

void CameraShakeController::SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) {
    m_Random = random->GetRandomInstance(*this);
}

bool CameraShakeController::StartShake(float intensity, float time) {
    // A refused shake changes nothing, so the running one keeps its strength and its time.
    if (IsShaking() && !ShouldOverrideCurrentShake(intensity, time)) return false;
    m_IntensityMultiplier = intensity;
    m_ShakeTimer.Reset();
    m_ShakeTimer.Start(time < 0.0f ? CamerasController::Config().Data().DefaultShakeTime : time);
    // Draws the first offset at once instead of waiting for the next timer update.
    DoCameraShake();
    return true;
}

void CameraShakeController::EndCameraShake() {
    m_ShakeTimer.Reset();
    m_ShakeOffset = {};
    m_OrientationOffset = Quaternions::Identity;
}

bool CameraShakeController::ShouldOverrideCurrentShake(float newIntensity, float newDuration) const {
    const float ratio = CamerasController::Config().Data().BaseShakeDistanceRatio;
    // Compares with what is left, not with the starting strength: a shake of 0.8 at timer ratio
    // 0.5 counts as 0.4, so a new 0.5 replaces it. On a tie the longer duration wins.
    const float current = CurrentIntensity() * ratio;
    const float candidate = newIntensity * ratio;
    if (Mathf::Approximately(current, candidate)) return m_ShakeTimer.StartTime() < newDuration;
    return candidate > current;
}

void CameraShakeController::DoCameraShake() {
    const CameraConfiguration& data = CamerasController::Config().Data();
    // A whole frame counts 1, so the shake dies down with the time scale.
    const float strength = CurrentIntensity() * Time::DeltaTime() * static_cast<float>(Application::TargetFrameRate());
    m_ShakeOffset = m_Random->insideUnitCircle() * (strength * data.BaseShakeDistanceRatio);
    m_OrientationOffset =
        Quaternions::Euler(0.0f, 0.0f, strength * Random::Range(-1.0f, 1.0f) * data.BaseShakeRotationAmount);
}

}  // namespace TavixStudios::Velkar::GameScene::Cameras

void CameraShakeExtension::Start() {
    // Keeps the size found at Start, so later zooming leaves the shake's distance in world units
    // unchanged.
    m_InitialOrthographicSize = GetComponent<VirtualCamera>()->OrthographicSize();
}

void CameraShakeExtension::PostPipelineStageCallback(VirtualCamera&, CameraStage stage, CameraState& state, float) {
    // Acts in a single stage, since the corrections add up and would otherwise be applied once per
    // stage.
    if (stage != CameraStage::Aim || !m_Controller) return;
    // An offset of 0.1 at an initial size of 8 moves the view by 0.8 units.
    state.positionCorrection += Vector3(m_Controller->ShakeOffset() * m_InitialOrthographicSize, 0.0f);
    state.orientationCorrection = state.orientationCorrection * m_Controller->OrientationOffset();
}
