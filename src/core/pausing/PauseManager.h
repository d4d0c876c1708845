#pragma once

#include "core/patterns/Singleton.h"
#include "engine/base/Event.h"

class PausableComponent;

/// The application-wide pause switch. It holds whatever listens to it, while time itself runs on.
class PauseManager final : public Singleton<PauseManager> {
public:
    /// Handlers of both see IsPaused false. The events outlive any manager.
    static Engine::Event<>& Paused();
    static Engine::Event<>& Resumed();

    bool IsPaused() const { return m_IsPaused; }
    void Pause();
    void Resume();
    /// Pauses for the time in the background; a pause that was already on stays on afterwards.
    void ApplicationPauseChanged(bool paused);

    void RegisterListener(Engine::Ref<PausableComponent> listener) { m_Listeners.push_back(listener); }
    void UnregisterListener(Engine::Ref<PausableComponent> listener);
    void ClearAll() { m_Listeners.clear(); }
    void Clear() override;

private:
    void TellListeners(void (PausableComponent::*step)());

    std::vector<Engine::Ref<PausableComponent>> m_Listeners;
    bool m_IsPaused = false;
    bool m_IsPausedOnFocusLost = false;
};
