// Setting boss fights up.
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/run/road/WorldShifter.h"
#include "game/run/score/ScoreController.h"
#include "play/driver/Driver.h"
#include "play/driver/Inspection.h"

PLAY_STEP("call-boss") {
    const auto score = InGameServiceLocator::Find<ScoreController>();
    if (!score) throw Play::StepFailed("there is no run");
    score->SetScoreRequired(score->Score() + 1);
}

PLAY_STEP("shift-world") {
    const auto shifter = InGameServiceLocator::Find<WorldShifter>();
    if (!shifter) throw Play::StepFailed("there is no run");
    const int shifts = shifter->TimesWorldHasShifted();
    shifter->TriggerSoftShift();
    if (shifter->TimesWorldHasShifted() == shifts) throw Play::StepFailed("the hero has not come far enough");
}

PLAY_STEP("expect-on-screen") {
    const auto place = Play::PlaceOnScreen(*Play::RequireObject(line.Text(0)));
    if (!place) throw Play::StepFailed("no camera shows it");
}
