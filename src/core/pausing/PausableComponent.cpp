/*
 * Passes the pause manager's begin and end calls on to its owner and remembers which came last.
 */
#include "core/pausing/PausableComponent.h"

#include "core/pausing/PauseManager.h"
#include "engine/base/Exceptions.h"

PausableComponent::PausableComponent(Engine::Ref<IPausable> owner, std::string identifier)
    : m_PausableObj(owner), m_identifier(std::move(identifier)) {
    if (!owner) throw Engine::Exception("The owner must implement IPausable to use a PausableComponent.");
    PauseManager::Instance()->RegisterListener(this);
}

void PausableComponent::Unregister() {
    // Instance() makes a manager where there is none, so this test keeps a late unregistering from
    // creating one.
    if (!PauseManager::IsInstanceNull()) PauseManager::Instance()->UnregisterListener(this);
    m_PausableObj = nullptr;
}

void PausableComponent::PauseBegin() {
    if (m_PausableObj) m_PausableObj->OnPause();
    // Set after the owner's handler, which therefore still sees IsPaused false.
    m_isPaused = true;
}

void PausableComponent::PauseEnd() {
    if (m_PausableObj) m_PausableObj->OnResume();
    m_isPaused = false;
}
