#include "app/startup/LoadHooks.h"

#include "core/time/UpdateRunner.h"

namespace App {

void RunHooksBeforeFirstScene() {
    UpdateRunner::CreateInstance();
}

void RunHooksAfterFirstScene() {}

}  // namespace App
