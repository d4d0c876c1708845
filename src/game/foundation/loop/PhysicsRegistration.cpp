/*
 * Ties a component to the run's physics controller and remembers that controller, so that
 * Unregister reaches the same one.
 */
#include "game/foundation/loop/PhysicsRegistration.h"

#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/loop/PhysicsUpdateController.h"

void PhysicsRegistration::Register(Engine::Ref<Engine::Component> behaviour) {
    if (m_PhysicsUpdater) return;
    // Without a controller the field stays empty, so a later Register tries again.
    m_PhysicsUpdater = InGameServiceLocator::Find<PhysicsUpdateController>();
    m_Behaviour = behaviour;
    if (m_PhysicsUpdater) m_PhysicsUpdater->RegisterBehaviour(behaviour);
}

void PhysicsRegistration::Unregister() {
    if (m_PhysicsUpdater) m_PhysicsUpdater->UnregisterBehaviour(m_Behaviour);
    m_PhysicsUpdater = nullptr;
}
