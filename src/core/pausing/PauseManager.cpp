/*
 * Switches between running and paused, telling two audiences in mirrored order: a pause raises its
 * event and then calls the listeners, a resume calls the listeners and then raises its event.
 */
#include "core/pausing/PauseManager.h"

#include "core/pausing/PausableComponent.h"

using namespace Engine;

namespace {

struct PauseEvents {
    Event<> paused;
    Event<> resumed;
};

}  // namespace

Event<>& PauseManager::Paused() {
    return AppState<PauseEvents>().paused;
}

Event<>& PauseManager::Resumed() {
    return AppState<PauseEvents>().resumed;
}

void PauseManager::Pause() {
    if (m_IsPaused) return;
    Paused().Raise();
    m_IsPaused = true;
    TellListeners(&PausableComponent::PauseBegin);
}

void PauseManager::Resume() {
    if (!m_IsPaused) return;
    TellListeners(&PausableComponent::PauseEnd);
    m_IsPaused = false;
    Resumed().Raise();
}

void PauseManager::ApplicationPauseChanged(bool paused) {
    if (paused) {
        // If a pause is already on when the application leaves, this stores true, and the later
        // call with false resumes nothing.
        m_IsPausedOnFocusLost = m_IsPaused;
        Pause();
    } else if (!m_IsPausedOnFocusLost) {
        Resume();
    }
}

void PauseManager::UnregisterListener(Ref<PausableComponent> listener) {
    // Blanked and not erased, so a listener that leaves during TellListeners shifts no other past
    // the index.
    if (const auto found = std::ranges::find(m_Listeners, listener); found != m_Listeners.end()) *found = nullptr;
}

void PauseManager::Clear() {
    Singleton::Clear();
    ClearAll();
}

void PauseManager::TellListeners(void (PausableComponent::*step)()) {
    std::erase(m_Listeners, nullptr);
    for (size_t i = 0; i < m_Listeners.size(); ++i) {
        if (PausableComponent* listener = m_Listeners[i].Get()) (listener->*step)();
    }
}
