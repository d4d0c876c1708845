#pragma once

#include "game/foundation/entities/GameEntityCollidable.h"

class TavixSprite;

/// A rock that takes one of several shapes at each placement, and splits in two when struck.
class GameEntityBoulder final : public GameEntityCollidable {
public:
    /// One of the rock's sprites: the whole, a half, or the shadow of either.
    struct Piece {
        static void Describe(Engine::Fields<Piece>& fields);

        Engine::Ref<TavixSprite> sprite;
        std::vector<std::string> variants;  ///< Equally many for each piece.
    };

    static void Describe(Engine::Fields<GameEntityBoulder>& fields);

    void OnValidate() override;

private:
    void InternalInit() override;

    std::vector<Piece> m_Pieces;
};
