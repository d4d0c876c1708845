#include "game/foundation/entities/GameEntityBoulder.h"

#include "presentation/sprites/TavixSprite.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"

using namespace Engine;

ENGINE_CLASS(GameEntityBoulder, GameEntityCollidable);

void GameEntityBoulder::Piece::Describe(Fields<Piece>& fields) {
    fields.Required("sprite", &Piece::sprite);
    fields.Optional("variants", &Piece::variants);
}

void GameEntityBoulder::Describe(Fields<GameEntityBoulder>& fields) {
    fields.Optional("m_Pieces", &GameEntityBoulder::m_Pieces);
}

void GameEntityBoulder::OnValidate() {
    for (const Piece& piece : m_Pieces) {
        if (piece.variants.size() != m_Pieces[0].variants.size()) throw Exception("The pieces' variants must pair up.");
        for (const std::string& name : piece.variants) piece.sprite->AtlasData()->ExpectSprite(name);
    }
}

void GameEntityBoulder::InternalInit() {
    GameEntityCollidable::InternalInit();
    if (m_Pieces.empty() || m_Pieces[0].variants.empty()) return;
    const int variant = m_Random->Range(0, static_cast<int>(m_Pieces[0].variants.size()));
    for (const Piece& piece : m_Pieces) piece.sprite->SwitchSprite(piece.variants.at(variant));
}
