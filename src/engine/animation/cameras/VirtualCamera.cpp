/*
 * Keeps the list of enabled virtual cameras and works out the state of each. An update starts from
 * the transform, lets the framing follow the target, then passes the state through the extensions
 * before storing it. The list belongs to AppState and is changed by OnEnable and OnDisable.
 */
#include "engine/animation/cameras/VirtualCamera.h"

#include "engine/animation/cameras/CameraExtension.h"
#include "engine/animation/cameras/CameraFraming.h"
#include "engine/assets/Fields.h"
#include "engine/base/AppState.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

struct EnabledCameras {
    std::vector<Ref<VirtualCamera>> list;
};

}  // namespace

ENGINE_CLASS(VirtualCamera, Component);

void VirtualCamera::Describe(Fields<VirtualCamera>& fields) {
    fields.Optional("priority", &VirtualCamera::m_Priority);
    fields.Optional("follow", &VirtualCamera::m_Follow);
    fields.Optional("orthographicSize", &VirtualCamera::m_OrthographicSize);
}

const std::vector<Ref<VirtualCamera>>& VirtualCamera::AllEnabled() {
    return AppState<EnabledCameras>().list;
}

Ref<CameraFraming> VirtualCamera::Framing() {
    return GetComponent<CameraFraming>();
}

const CameraState& VirtualCamera::State() {
    // No brain has given an up axis yet, so the default one serves, and the negative delta time
    // skips damping.
    if (!m_HasState) UpdateCameraState(Vectors::Up, -1.0f);
    return m_State;
}

void VirtualCamera::UpdateCameraState(Vector3 worldUp, float deltaTime) {
    // The first update after enabling jumps to its place. Setting the flag at once also keeps
    // State from starting another update when an extension calls it; it returns the previous state
    // then.
    if (!std::exchange(m_HasState, true)) deltaTime = -1.0f;

    CameraState state;
    state.rawPosition = GetTransform()->Position();
    state.rawOrientation = GetTransform()->Rotation();
    state.orthographicSize = m_OrthographicSize;
    if (const auto framing = Framing(); framing && m_Follow) {
        state.rawPosition = framing->Frame(m_Follow->Position(), worldUp, m_OrthographicSize, deltaTime);
        // Written before the extensions run, so what they do to the state does not reach the
        // transform and pile up from frame to frame.
        GetTransform()->SetPosition(state.rawPosition);
    }
    // By index, so that a frame gathers no list of them.
    const GameObject& object = *GetGameObject();
    // Every extension gets its Body call before any gets its Aim call, so aiming sees the final
    // placement.
    for (const CameraStage stage : {CameraStage::Body, CameraStage::Aim}) {
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            const Ref<CameraExtension> extension = object.ComponentAt(i).As<CameraExtension>();
            if (extension && extension->IsEnabled())
                extension->PostPipelineStageCallback(*this, stage, state, deltaTime);
        }
    }
    m_State = state;
}

void VirtualCamera::OnEnable() {
    // The old state may be long out of date, so the next update starts without damping.
    m_HasState = false;
    AppState<EnabledCameras>().list.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(AppState<EnabledCameras>().list, this);
}

}  // namespace Engine
