/*
 * Registers the rammer zone and its base, and fills the zone's two flags.
 */
#include "game/foundation/triggers/GameEntityRammerTrigger.h"

ENGINE_CLASS(GameEntityZone, GameEntityCollidable);
ENGINE_CLASS(GameEntityRammerTrigger, GameEntityZone);

void GameEntityRammerTrigger::Describe(Engine::Fields<GameEntityRammerTrigger>& fields) {
    fields.Optional("m_Pause", &GameEntityRammerTrigger::m_Pause);
    fields.Optional("m_TriggersRammerFallingDownCliff", &GameEntityRammerTrigger::m_TriggersRammerFallingDownCliff);
}

void GameEntityRammerTrigger::LoadEntityData() {
    GameEntityZone::LoadEntityData();
    // These reads come after the template's fields are declared with defaults, so an entity's own
    // data can differ from its template.
    Data->ReadInto(PAUSE_SAVE_KEY, m_Pause);
    Data->ReadInto(CLIFF_ACTIVATION_KEY, m_TriggersRammerFallingDownCliff);
}
