#pragma once

#include "engine/scene/Component.h"

/// Lets touches reach what the camera on its object sees.
class CameraSetup final : public Engine::Component {
public:
    static void Describe(Engine::Fields<CameraSetup>& fields);

private:
    void Start() override;
    void OnDestroy() override;

    bool m_AddToTouchManager = false;
};
