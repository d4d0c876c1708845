#include "app/startup/LoadHooks.h"

#include "core/clock/ValidatedTime.h"
#include "core/initialization/InitializationSceneLoader.h"
#include "core/pausing/AnimationPauseHandler.h"
#include "core/pausing/TweenPauseHandler.h"
#include "core/time/UpdateRunner.h"
#include "platform/localization/store/StoreLocalization.h"

namespace App {

void RunHooksBeforeFirstScene() {
    UpdateRunner::CreateInstance();
    AnimationPauseHandler::Initialize();
    TweenPauseHandler::Initialize();
    StoreLocalization::Initialize();
    ValidatedTime::PrewarmInstance();
}

void RunHooksAfterFirstScene() {
    Tavix::Initialization::InitializationSceneLoader::InitializeOnLoad();
}

}  // namespace App
