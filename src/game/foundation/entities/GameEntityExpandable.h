#pragma once

#include "game/foundation/entities/GameEntityDestructible.h"

/// A breakable wall, put together at each placement from two caps and as many centre pieces as its record asks for.
/// It grows to the right of its position.
class GameEntityExpandable : public GameEntityDestructible {
public:
    enum class eOrientation { Vertical, Horizontal };

    static constexpr std::string_view EXPANDABLE_WIDTH_KEY = "EXPANDABLE_WIDTH_KEY";
    static constexpr std::string_view BREAK_WALL_PARTICLE_KEY = "Particles/OnDestroyed/WallParticles";

    static void Describe(Engine::Fields<GameEntityExpandable>& fields);

    GameEntityExpandable() { EntityType = eEntityType::Expandable; }

    void OnRemoved() override;
    void OnDestroyEntity(Engine::Vector2 velocity, Engine::Vector2 contactPoint) override;

protected:
    void InternalInit() override;
    void OnHit(float amount) override;

    /// Builds the wall at the record's width, and fits the collider to it.
    void FillCenter();
    /// Gives each part the look for the present health.
    void SetSprites();

    std::vector<Engine::Ref<TavixSprite>> m_CenterPieces;

private:
    void ShowOverlays(bool isShown);
    void DestroyCenterPieces();

    eOrientation m_Orientation = eOrientation::Horizontal;
    Engine::Ref<TavixSprite> m_LeftOrBotEndCap;
    Engine::Ref<TavixSprite> m_OverlayLeftOrBotEndCap;
    std::vector<std::string> m_LeftOrBotEndCapStates;  // from full health to none
    Engine::Ref<TavixSprite> m_RightOrTopEndCap;
    Engine::Ref<TavixSprite> m_OverlayRightOrBTopEndCap;
    std::vector<std::string> m_RightOrTopEndCapStates;
    Engine::Ref<TavixSprite> m_CenterFillerPiece;
    std::vector<std::string> m_CenterFillerPieceStates;  // at an empty name the pieces break off
    std::string m_OnDestroyedParticles{BREAK_WALL_PARTICLE_KEY};
    int m_Width = 1;
    bool m_IncludeExtentsInCollider = true;
};
ENGINE_ENUM(GameEntityExpandable::eOrientation, Vertical, Horizontal);
