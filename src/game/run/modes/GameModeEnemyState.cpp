/*
 * Ends the main phase once the context's list of enemies is empty.
 */
#include "game/run/modes/GameModeEnemyState.h"

#include "game/run/modes/GameModeContext.h"

using namespace Engine;

ENGINE_CLASS(GameModeEnemyState, GameModeState);

bool GameModeEnemyState::IsMainConditionComplete() const {
    return GetGameModeContext()->EnemiesRemaining() < 1;
}
