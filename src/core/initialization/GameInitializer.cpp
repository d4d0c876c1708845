/*
 * Runs InitializeGame and reports the outcome; a failure is reported first and then rethrown.
 */
#include "core/initialization/GameInitializer.h"

namespace Tavix::Initialization {

void GameInitializer::Initialize() {
    try {
        InitializeGame();
    } catch (...) {
        OnFailure();
        throw;
    }
    // Outside the try, so an exception from a success listener is not reported as a failed
    // initialization.
    OnSuccess();
}

}  // namespace Tavix::Initialization
