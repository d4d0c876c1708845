/*
 * Ties the subscription to the enabled state: a pause that begins or ends while the component is
 * disabled is not reported to it later.
 */
#include "core/pausing/PausableBehaviour.h"

#include "core/pausing/PauseManager.h"

void PausableBehaviour::OnEnable() {
    PauseManager::Paused().Add(this, &PausableBehaviour::OnPaused);
    PauseManager::Resumed().Add(this, &PausableBehaviour::OnResumed);
}

void PausableBehaviour::OnDisable() {
    PauseManager::Paused().Remove(this, &PausableBehaviour::OnPaused);
    PauseManager::Resumed().Remove(this, &PausableBehaviour::OnResumed);
}
