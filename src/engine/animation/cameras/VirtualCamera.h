#pragma once

#include <vector>

#include "engine/animation/cameras/CameraState.h"
#include "engine/scene/Component.h"

namespace Engine {

class CameraFraming;

/// A point of view that a CameraBrain can give to a real camera. A CameraFraming beside it moves it after its target,
/// and CameraExtensions beside it add to its state.
class VirtualCamera final : public Component {
public:
    static void Describe(Fields<VirtualCamera>& fields);

    /// The enabled ones, in the order of their enabling.
    /// Enabling and disabling change it: walk it by index.
    static const std::vector<Ref<VirtualCamera>>& AllEnabled();

    /// The highest is shown; of equals, the one enabled last.
    int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }

    Ref<Transform> Follow() const { return m_Follow; }
    void SetFollow(Ref<Transform> target) { m_Follow = target; }

    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }

    /// Empty when it has none.
    Ref<CameraFraming> Framing();

    /// As of the last update; it is worked out now if there has been none.
    const CameraState& State();
    /// The brain does this once a frame. A delta time of 0 moves nothing that is damped; a negative one skips damping.
    void UpdateCameraState(Vector3 worldUp, float deltaTime);

private:
    void OnEnable() override;
    void OnDisable() override;

    int m_Priority = 10;
    Ref<Transform> m_Follow;
    float m_OrthographicSize = 10.0f;

    CameraState m_State;
    bool m_HasState = false;
};

}  // namespace Engine
