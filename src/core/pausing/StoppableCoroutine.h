#pragma once

#include "engine/scene/Transform.h"

/// A routine on a host that can be stopped, and that holds while the pause manager is paused. Copies name the same one.
class StoppableCoroutine {
public:
    StoppableCoroutine() = default;
    /// Starts it.
    StoppableCoroutine(Engine::Ref<Engine::Component> host, Engine::Routine routine, bool isPausable = true);

    bool IsRunning() const { return m_Routine.IsRunning(); }
    void Stop() const { m_Routine.Stop(); }

private:
    Engine::RoutineHandle m_Routine;
};

/// `co_await WaitIfPaused()` holds a routine for as long as the pause manager is paused.
Engine::Routine WaitIfPaused(bool waitForEndOfFrame = false);

namespace MonoBehaviourExtensions {

inline StoppableCoroutine StartStoppableCoroutine(Engine::Ref<Engine::Component> host, Engine::Routine routine,
                                                  bool isPausable = true) {
    return StoppableCoroutine(host, std::move(routine), isPausable);
}

/// The nearest enabled T strictly above the host; failing that, whatever the root holds.
template <class T>
Engine::Ref<T> GetComponentInParent(const Engine::Component& host) {
    Engine::Ref<T> found;
    for (auto above = host.GetTransform()->Parent(); above; above = above->Parent()) {
        found = above->template GetComponent<T>();
        if (found && found->IsEnabled()) break;
    }
    return found;
}

}  // namespace MonoBehaviourExtensions
