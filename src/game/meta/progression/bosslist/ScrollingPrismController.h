#pragma once

#include "ui/widgets/scrolling/ScrollController.h"

class TavixSprite;

class ScrollingPrism final : public ScrollingItem {
public:
    static void Describe(Engine::Fields<ScrollingPrism>& fields);

    /// Half of the time it is mirrored too.
    void Initialize(Engine::Vector3 position, float scale, float alpha, Engine::Vector2 speedModifier);
    void UpdateScrolling(Engine::Vector2 units) override { GetTransform()->Translate({units, 0.0f}); }

    Engine::Event<Engine::Ref<ScrollingPrism>> BecameInvisible;

private:
    void OnBecameInvisible() override { BecameInvisible(this); }

    Engine::Ref<TavixSprite> m_Sprite;  // the one on this object, unless given
};

namespace TavixStudios::Velkar::BossLeaderboard {

/// Keeps prisms drifting up behind the boss list. One that leaves the screen starts again below it.
class ScrollingPrismController final : public ScrollController {
public:
    // Low and high ends, where the scene gives none.
    static constexpr Engine::Vector2 SCALE_RANGE{0.5f, 1.0f};
    static constexpr Engine::Vector2 ALPHA_RANGE{0.5f, 1.0f};
    static constexpr Engine::Vector2 SPEED_RANGE{0.9f, 1.1f};
    static constexpr Engine::Vector2 DEPTH_RANGE{-1.0f, 1.0f};
    static constexpr float CLEAR_SPEED_MODIFIER = 200.0f;
    static constexpr float CLEAR_SPEED_DURATION = 0.3f;
    static constexpr float RESET_SPEED_DURATION = 0.6f;

    static void Describe(Engine::Fields<ScrollingPrismController>& fields);

    void InitializePrisms(bool initialSpawn);
    void SpawnPrism(ScrollingPrism& prism, bool initialSpawn);
    void RespawnPrism(Engine::Ref<ScrollingPrism> prism) { SpawnPrism(*prism, false); }
    /// Anywhere across the screen, from a screen below its middle to half a screen above; the band across is kept
    /// for the respawns.
    Engine::Vector2 GetInitialSpawnPosition();
    /// A screen below the middle, across the band.
    Engine::Vector2 GetRespawnPosition();
    void ClearPrisms();
    /// The prisms rush away, and stay away until Restart.
    void Clear();
    void Restart();
    void UpdateSpeed(float speed) { m_ScrollSpeed.y = speed; }

private:
    void Awake() override;
    void OnDestroy() override { ClearPrisms(); }

    std::vector<Engine::Ref<ScrollingPrism>> m_Prisms;
    Engine::Vector2 m_DepthRange = DEPTH_RANGE;
    Engine::Vector2 m_ScaleRange = SCALE_RANGE;
    Engine::Vector2 m_AlphaRange = ALPHA_RANGE;
    Engine::Vector2 m_SpeedModifierRange = SPEED_RANGE;
    float m_SpawnOffset = -1.0f;  // the height of respawns, once known
    Engine::Vector2 m_SpawnWidth{0.0f};
    Engine::Vector3 m_SpawnPosition{0.0f};        // the last
    Engine::Vector2 m_ScrollSpeedModifier{1.0f};  // its y is drawn for each prism
    float m_InitialSpeed = 0.0f;
};

}  // namespace TavixStudios::Velkar::BossLeaderboard
