/*
 * Ties a touch handler's registration to the life of its component: registering stores the
 * priority and adds the handler, and the destructor takes it out.
 */
#include "core/touch/BaseTouchComponent.h"

#include "core/touch/TouchManager.h"

BaseTouchComponent::BaseTouchComponent(const Engine::Component* owner, bool swallowsTouches) {
    if (!owner) throw Engine::ArgumentException("The owner of a touch component must be a scene component.", "owner");
    m_Owner = owner->GetGameObject();
    m_TouchHandler.m_swallowsTouches = swallowsTouches;
}

void BaseTouchComponent::RegisterTouchComponent(TouchHandler::Priority priority) {
    m_TouchHandler.SetPriority(priority);
    if (!TouchManager::IsInstanceNull()) TouchManager::Instance()->AddTouchHandler(&m_TouchHandler);
}

void BaseTouchComponent::UnregisterTouchComponent() {
    // The destructor comes here too, perhaps after the manager has gone.
    if (!TouchManager::IsInstanceNull()) TouchManager::Instance()->RemoveTouchHandler(&m_TouchHandler);
}
