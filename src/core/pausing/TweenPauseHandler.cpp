/*
 * Connects the pause events to the tween system as a whole, keeping no list of tweens of its own.
 */
#include "core/pausing/TweenPauseHandler.h"

#include "core/pausing/PauseManager.h"
#include "engine/animation/tween/Tweens.h"

void TweenPauseHandler::Initialize() {
    PauseManager::Paused().Add(&Engine::Tweens::PauseAll);
    PauseManager::Resumed().Add(&Engine::Tweens::PlayAll);
}
