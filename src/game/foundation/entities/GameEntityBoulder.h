#pragma once

#include "game/foundation/entities/GameEntityCollidable.h"

class TavixSprite;

/// A rock that takes one of several shapes at each placement, and splits in two when struck. Entry i of each list of
/// sprite names belongs to shape i.
class GameEntityBoulder final : public GameEntityCollidable {
public:
    static void Describe(Engine::Fields<GameEntityBoulder>& fields);

    void OnValidate() override;

private:
    using Names = std::vector<std::string>;

    void InternalInit() override;
    /// Each sprite with the list of its names.
    std::vector<std::pair<Engine::Ref<TavixSprite>, const Names*>> Pieces() const;

    Names m_RandomPreCollisionVisuals;
    Names m_PreCollisionShadows;
    Names m_PostCollisionVisualsLeft;
    Names m_PostCollisionShadowsLeft;
    Names m_PostCollisionVisualsRight;
    Names m_PostCollisionShadowsRight;
    Engine::Ref<TavixSprite> m_PreCollisionSprite;
    Engine::Ref<TavixSprite> m_PreCollisionShadowSprite;
    Engine::Ref<TavixSprite> m_PostCollisionVisualLeftSprite;
    Engine::Ref<TavixSprite> m_PostCollisionShadowLeftSprite;
    Engine::Ref<TavixSprite> m_PostCollisionVisualRightSprite;
    Engine::Ref<TavixSprite> m_PostCollisionShadowRightSprite;
};
