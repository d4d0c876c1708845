#pragma once

#include "engine/scene/Component.h"

class PhysicsUpdateController;

/// A component's place among the run's physics steps. Outside a run, and when repeated, both calls do nothing.
class PhysicsRegistration {
public:
    void Register(Engine::Ref<Engine::Component> behaviour);
    void Unregister();

private:
    Engine::Ref<PhysicsUpdateController> m_PhysicsUpdater;
    Engine::Ref<Engine::Component> m_Behaviour;
};
