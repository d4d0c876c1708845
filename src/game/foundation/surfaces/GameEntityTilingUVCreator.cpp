/*
 * Declares the authored fields of a ground recipe. All are optional, so one left out keeps its
 * default, such as an empty list of strips or an unflipped order.
 */
#include "game/foundation/surfaces/GameEntityTilingUVCreator.h"

#include "engine/assets/Fields.h"

ENGINE_CLASS(GameEntityTilingUVCreator, Engine::Component);

void GameEntityTilingUVCreator::Describe(Engine::Fields<GameEntityTilingUVCreator>& fields) {
    fields.Optional("m_Id", &GameEntityTilingUVCreator::m_Id);
    fields.Optional("m_TiledPieces", &GameEntityTilingUVCreator::m_TiledPieces);
    fields.Optional("m_IsLayerOrderFlipped", &GameEntityTilingUVCreator::m_IsLayerOrderFlipped);
    fields.Optional("m_Flip", &GameEntityTilingUVCreator::m_Flip);
}
