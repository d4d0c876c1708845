// Setting boss fights up.
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/run/score/ScoreController.h"
#include "play/driver/Driver.h"

PLAY_STEP("call-boss") {
    const auto score = InGameServiceLocator::Find<ScoreController>();
    if (!score) throw Play::StepFailed("there is no run");
    score->SetScoreRequired(score->Score() + 1);
}
