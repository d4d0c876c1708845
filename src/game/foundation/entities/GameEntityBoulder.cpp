/*
 * Gives a rock one of several looks by switching the sprites of its whole and broken states
 * together. Pieces pairs each sprite with its list of names, and both the validation and the
 * choice at initialization walk those pairs. One index serves all lists, so they must keep the
 * same order and length.
 */
#include "game/foundation/entities/GameEntityBoulder.h"

#include "presentation/sprites/TavixSprite.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"

using namespace Engine;

ENGINE_CLASS(GameEntityBoulder, GameEntityCollidable);

void GameEntityBoulder::Describe(Fields<GameEntityBoulder>& fields) {
    using Self = GameEntityBoulder;
    fields.Optional("m_RandomPreCollisionVisuals", &Self::m_RandomPreCollisionVisuals);
    fields.Optional("m_PreCollisionShadows", &Self::m_PreCollisionShadows);
    fields.Optional("m_PostCollisionVisualsLeft", &Self::m_PostCollisionVisualsLeft);
    fields.Optional("m_PostCollisionShadowsLeft", &Self::m_PostCollisionShadowsLeft);
    fields.Optional("m_PostCollisionVisualsRight", &Self::m_PostCollisionVisualsRight);
    fields.Optional("m_PostCollisionShadowsRight", &Self::m_PostCollisionShadowsRight);
    fields.Optional("m_PreCollisionSprite", &Self::m_PreCollisionSprite);
    fields.Optional("m_PreCollisionShadowSprite", &Self::m_PreCollisionShadowSprite);
    fields.Optional("m_PostCollisionVisualLeftSprite", &Self::m_PostCollisionVisualLeftSprite);
    fields.Optional("m_PostCollisionShadowLeftSprite", &Self::m_PostCollisionShadowLeftSprite);
    fields.Optional("m_PostCollisionVisualRightSprite", &Self::m_PostCollisionVisualRightSprite);
    fields.Optional("m_PostCollisionShadowRightSprite", &Self::m_PostCollisionShadowRightSprite);
}

// The pairs point at this object's own lists, so they must not outlive it.
std::vector<std::pair<Ref<TavixSprite>, const GameEntityBoulder::Names*>> GameEntityBoulder::Pieces() const {
    return {{m_PreCollisionSprite, &m_RandomPreCollisionVisuals},
            {m_PreCollisionShadowSprite, &m_PreCollisionShadows},
            {m_PostCollisionVisualLeftSprite, &m_PostCollisionVisualsLeft},
            {m_PostCollisionShadowLeftSprite, &m_PostCollisionShadowsLeft},
            {m_PostCollisionVisualRightSprite, &m_PostCollisionVisualsRight},
            {m_PostCollisionShadowRightSprite, &m_PostCollisionShadowsRight}};
}

void GameEntityBoulder::OnValidate() {
    for (const auto& [sprite, names] : Pieces()) {
        // An empty list is allowed: that sprite then keeps the look it has.
        if (names->empty()) continue;
        if (names->size() != m_RandomPreCollisionVisuals.size() || !sprite) {
            throw Exception("Each of the rock's lists needs its sprite and as many names as the whole rock's.");
        }
        // Checks each name against the sprite's own atlas data ahead of any placement.
        for (const std::string& name : *names) sprite->AtlasData()->ExpectSprite(name);
    }
}

void GameEntityBoulder::InternalInit() {
    GameEntityCollidable::InternalInit();
    // A rock without variants stops here and draws no random number.
    if (m_RandomPreCollisionVisuals.empty()) return;
    // A single draw covers every piece. With three shapes, a draw of 1 takes the second name from
    // each list, so the halves and shadows match the whole rock.
    const auto variant = static_cast<size_t>(m_Random->Range(0, static_cast<int>(m_RandomPreCollisionVisuals.size())));
    for (const auto& [sprite, names] : Pieces()) {
        // The size test lets empty lists pass without being indexed.
        if (sprite && variant < names->size()) sprite->SwitchSprite((*names)[variant]);
    }
}
