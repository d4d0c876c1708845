// Meeting enemies without driving all the way to them.
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/run/modes/GameModeContext.h"
#include "game/run/modes/GameModeController.h"
#include "game/run/modes/GameModeState.h"
#include "play/driver/Driver.h"

using namespace Play;

PLAY_STEP("call-chase") {
    if (InGameServiceLocator::IsInstanceNull()) throw StepFailed("there is no run");
    InGameServiceLocator::Find<GameModeController>()->AddStateToStack({eGameModeStateId::CHASE_STATE, eBiomeId::DIRT});
    InGameServiceLocator::Find<GameModeContext>()->CurrentGameModeState()->ForceEndState();
}
