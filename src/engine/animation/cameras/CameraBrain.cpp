/*
 * Updates the enabled virtual cameras in the CameraRigs phase and moves its own object to the
 * blended result. Advance picks the best camera, SwitchTo stacks it as a new shot when it changes,
 * and Mix folds the stack into one state. The last shot is the active one, and those before it are
 * still fading out.
 */
#include "engine/animation/cameras/CameraBrain.h"

#include "engine/animation/cameras/VirtualCamera.h"
#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_CLASS(CameraBrain, Component);

void CameraBrain::Describe(Fields<CameraBrain>& fields) {
    fields.Optional("defaultBlend", &CameraBrain::m_DefaultBlend);
    fields.Optional("customBlends", &CameraBrain::m_CustomBlends);
}

Ref<VirtualCamera> CameraBrain::ActiveVirtualCamera() const {
    return m_Shots.empty() ? nullptr : m_Shots.back().camera;
}

void CameraBrain::OnEnable() {
    FrameLoop::At(FramePhase::CameraRigs).Add(this, &CameraBrain::Advance);
}

void CameraBrain::OnDisable() {
    FrameLoop::At(FramePhase::CameraRigs).Remove(this, &CameraBrain::Advance);
    // With no shots left, the next enabling starts with a cut.
    m_Shots.clear();
}

void CameraBrain::Advance() {
    const Vector3 worldUp = m_WorldUpOverride ? m_WorldUpOverride->Up() : Vectors::Up;
    Ref<VirtualCamera> best;
    const std::vector<Ref<VirtualCamera>>& cameras = VirtualCamera::AllEnabled();
    // By index and with a copied reference, since an update runs extensions, which may enable or
    // disable cameras.
    for (size_t i = 0; i < cameras.size(); ++i) {
        const Ref<VirtualCamera> camera = cameras[i];
        camera->UpdateCameraState(worldUp, Time::DeltaTime());
        if (!best || camera->Priority() >= best->Priority()) best = camera;
    }

    // Must precede the steps below, which use the cameras of the remaining shots. A camera that is
    // merely disabled keeps its shot and fades out from its last state.
    std::erase_if(m_Shots, [&](const Shot& shot) { return !shot.camera || !best; });
    if (!best) return;
    if (best != ActiveVirtualCamera()) SwitchTo(best);

    const CameraState state = Mix(Time::DeltaTime());
    GetTransform()->SetPosition(state.FinalPosition());
    GetTransform()->SetRotation(state.FinalOrientation());
    if (const auto camera = GetComponent<Camera>()) camera->SetOrthographicSize(state.orthographicSize);
}

void CameraBrain::SwitchTo(Ref<VirtualCamera> camera) {
    std::optional<CameraBlend> blend;
    if (m_CustomBlends && !m_Shots.empty()) blend = m_CustomBlends->Find(ActiveVirtualCamera()->Name(), camera->Name());
    // The first shot gets a blend too, but Mix starts from it at full weight, so it cuts in.
    m_Shots.push_back({camera, blend.value_or(m_DefaultBlend)});
}

// Lays each shot over the result of those before it, so an interrupted blend goes on beneath the
// new one. Needs at least one shot.
CameraState CameraBrain::Mix(float deltaTime) {
    CameraState state = m_Shots.front().camera->State();
    int covered = 0;
    for (int i = 1; i < std::ssize(m_Shots); ++i) {
        Shot& shot = m_Shots[i];
        shot.elapsed += deltaTime;
        state = CameraState::Lerp(state, shot.camera->State(),
                                  EvaluateEaseAt(shot.blend.ease, shot.elapsed, shot.blend.time));
        if (shot.elapsed >= shot.blend.time) covered = i;
    }
    // The last shot whose time is up becomes the new base. With the second of three finished and
    // the third halfway, covered is 1 and just the first goes.
    m_Shots.erase(m_Shots.begin(), m_Shots.begin() + covered);
    return state;
}

}  // namespace Engine
