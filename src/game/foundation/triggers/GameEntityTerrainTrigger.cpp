/*
 * Hands a full set of tyre track settings and sounds to the player's car when it leaves the zone.
 * The values come from the template and are not changed here.
 */
#include "game/foundation/triggers/GameEntityTerrainTrigger.h"

#include "engine/audio/AudioClip.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/car/PlayerMovementController.h"
#include "game/run/road/effects/TireTracks.h"

ENGINE_CLASS(GameEntityTerrainTrigger, GameEntityZone);

void GameEntityTerrainTrigger::Describe(Engine::Fields<GameEntityTerrainTrigger>& fields) {
    using Self = GameEntityTerrainTrigger;
    fields.Optional("m_TireTrackEnabled", &Self::m_TireTrackEnabled);
    fields.Optional("m_TireTrackAngleOnThreshold", &Self::m_TireTrackAngleOnThreshold);
    fields.Optional("m_TireTrackAngleOffThreshold", &Self::m_TireTrackAngleOffThreshold);
    fields.Optional("m_TireTrackVelocityOnThreshold", &Self::m_TireTrackVelocityOnThreshold);
    fields.Optional("m_TireTrackVelocityOffThreshold", &Self::m_TireTrackVelocityOffThreshold);
    fields.Optional("m_TireTrackColor", &Self::m_TireTrackColor);
    fields.Optional("m_TrackSFXs", &Self::m_TrackSFXs);
    fields.Optional("m_TrackSFXStart", &Self::m_TrackSFXStart);
    fields.Optional("m_TrackSFXLoop", &Self::m_TrackSFXLoop);
    fields.Optional("m_TrackSFXEnd", &Self::m_TrackSFXEnd);
}

void GameEntityTerrainTrigger::OnPlayerExit() {
    // The whole set is passed each time, defaults included: a template that gives only a colour
    // still sends 30 and 10 for the angles and 0.7 and 0.3 for the velocities. The four thresholds
    // are neighbouring floats, so a swapped pair would still compile.
    GetPlayerCar()->MovementController()->TireTracks()->ChangeTerrain(
        ID(), m_TireTrackAngleOnThreshold, m_TireTrackAngleOffThreshold, m_TireTrackVelocityOnThreshold,
        m_TireTrackVelocityOffThreshold, m_TireTrackColor, m_TireTrackEnabled, m_TrackSFXs, m_TrackSFXStart,
        m_TrackSFXLoop, m_TrackSFXEnd);
}
