#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Keeps the camera on its object registered with the camera manager, and so fitted to the screen.
class ManagedCamera final : public Engine::Component {
public:
    static void Describe(Engine::Fields<ManagedCamera>& fields);

    ManagedCamera() : Component(Passive{}) {}

private:
    void Awake() override;
    void OnDestroy() override;

    std::string m_CameraName;
};
