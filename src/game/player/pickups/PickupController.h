#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/loop/IOrderableExecution.h"

class Pickup;
class RoadObjectPool;
namespace Engine {
class Camera;
}

/// Knows the run's pickups, and releases the loose ones once the camera has left them behind.
class PickupController final : public Engine::Component, public IOrderableExecution {
public:
    PickupController() : Component(Passive{}) {}

    void OnAwake() override;
    void OnPhysicsUpdate() override;

    /// Dropped ones. Whoever spawns one adds it.
    std::vector<Engine::Ref<Pickup>> NotInSegmentPickups;
    /// Those that segments have placed.
    std::vector<Engine::Ref<Pickup>> OnScreenPickups;

private:
    Engine::Ref<Engine::Camera> m_MainCamera;
    Engine::Ref<RoadObjectPool> m_RoadObjectPool;
};
