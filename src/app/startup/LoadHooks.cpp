#include "app/startup/LoadHooks.h"

namespace App {

void RunHooksBeforeFirstScene() {}

void RunHooksAfterFirstScene() {}

}  // namespace App
