#pragma once

#include "engine/animation/cameras/CameraState.h"
#include "engine/scene/Component.h"

namespace Engine {

class VirtualCamera;

/// A virtual camera is first placed (Body) and then turned (Aim).
enum class CameraStage { Body, Aim };

/// Changes the state of the virtual camera on its object, which starts afresh in every update.
class CameraExtension : public Component {
public:
    virtual void PostPipelineStageCallback(VirtualCamera& camera, CameraStage stage, CameraState& state,
                                           float deltaTime) = 0;
};

}  // namespace Engine
