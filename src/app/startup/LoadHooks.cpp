#include "app/startup/LoadHooks.h"

#include "core/pausing/AnimationPauseHandler.h"
#include "core/pausing/TweenPauseHandler.h"
#include "core/time/UpdateRunner.h"

namespace App {

void RunHooksBeforeFirstScene() {
    UpdateRunner::CreateInstance();
    AnimationPauseHandler::Initialize();
    TweenPauseHandler::Initialize();
}

void RunHooksAfterFirstScene() {}

}  // namespace App
