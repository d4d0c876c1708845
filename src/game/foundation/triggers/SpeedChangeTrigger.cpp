/*
 * Reads a time scale and a blend time from the placement's data, and hands both to the TimeScaler
 * when the player's car enters. Leaving does nothing, so the scale outlasts the zone.
 */
#include "game/foundation/triggers/SpeedChangeTrigger.h"

#include "engine/physics/colliders/Collider2D.h"
#include "game/foundation/time/TimeScaler.h"

ENGINE_CLASS(SpeedChangeTrigger, GameEntityZone);

// A placement that names neither asks for full speed over a second.
void SpeedChangeTrigger::InternalInit() {
    GameEntityZone::InternalInit();
    if (m_Collider) m_Collider->SetEnabled(true);
    m_SpeedMultiplier = Data->Get<float>(SPEED_MULTIPLIER_DATA_KEY).value_or(1.0f);
    m_SpeedLerpTime = Data->Get<float>(SPEED_LERP_TIME_DATA_KEY).value_or(1.0f);
}

void SpeedChangeTrigger::OnPlayerEnter() {
    TimeScaler::Instance()->SetTargetTimeScale(m_SpeedMultiplier, m_SpeedLerpTime);
}
