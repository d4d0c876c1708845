/*
 * Wraps a routine so that the pause manager's events hold and release it through its own handle.
 */
#include "core/pausing/StoppableCoroutine.h"

#include "core/pausing/PauseManager.h"

using namespace Engine;

namespace {

bool IsGamePaused() {
    // IsInstanceNull is asked first, so that a mere question does not make a manager.
    return !PauseManager::IsInstanceNull() && PauseManager::Instance()->IsPaused();
}

/// Lives among the locals of a pausable routine, and so listens for exactly as long as that runs.
class PauseListener final : public Tracked {
public:
    explicit PauseListener(std::shared_ptr<RoutineHandle> routine) {
        PauseManager::Paused().Add(this, [routine] { routine->SetPaused(true); });
        PauseManager::Resumed().Add(this, [routine] { routine->SetPaused(false); });
    }
};

Routine RunPausably(Routine routine, std::shared_ptr<RoutineHandle> self) {
    // The listener below hears only of changes, so without this wait a routine started during a
    // pause would run on.
    co_await WaitIfPaused();
    const PauseListener listener(std::move(self));
    co_await std::move(routine);
}

}  // namespace

StoppableCoroutine::StoppableCoroutine(Ref<Component> host, Routine routine, bool isPausable) {
    // The wrapper needs its own handle, which exists only once StartRoutine returns, so both share
    // a cell that is filled afterwards.
    const auto self = std::make_shared<RoutineHandle>();
    m_Routine = *self = host->StartRoutine(isPausable ? RunPausably(std::move(routine), self) : std::move(routine));
}

Routine WaitIfPaused(bool waitForEndOfFrame) {
    while (IsGamePaused()) {
        if (waitForEndOfFrame) {
            co_await WaitForEndOfFrame();
        } else {
            co_await WaitForNextFrame();
        }
    }
}
