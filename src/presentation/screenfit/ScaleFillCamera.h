#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

/// Keeps a picture of one unit's height over the whole of the main camera's view.
class ScaleFillCamera final : public Engine::Component {
public:
    static void Describe(Engine::Fields<ScaleFillCamera>& fields);

private:
    void Start() override;
    void LateUpdate() override;

    Engine::Ref<Engine::Camera> m_MainCamera;
    Engine::Vector3 m_Scale{0.0f};
    Engine::Vector3 m_BaseScale;
    float m_Z_Depth = -25.0f;
    float m_PreviousOrthographicSize = 0.0f;
};
