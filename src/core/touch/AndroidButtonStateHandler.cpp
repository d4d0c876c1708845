/*
 * Answers the engine's pause callback, whichever way it goes, by having the touch manager cancel.
 */
#include "core/touch/AndroidButtonStateHandler.h"

#include "core/touch/TouchManager.h"

ENGINE_CLASS(AndroidButtonStateHandler, Engine::Component);

void AndroidButtonStateHandler::OnApplicationPause(bool) {
    TouchManager::Instance()->CancelAllTouches();
}
