#include "game/foundation/triggers/SpeedChangeTrigger.h"

#include "game/foundation/time/TimeScaler.h"

ENGINE_CLASS(SpeedChangeTrigger, GameEntityZone);

void SpeedChangeTrigger::OnPlayerEnter() {
    TimeScaler::Instance()->SetTargetTimeScale(Data->Get<float>(SPEED_MULTIPLIER_DATA_KEY).value_or(1.0f),
                                               Data->Get<float>(SPEED_LERP_TIME_DATA_KEY).value_or(1.0f));
}
