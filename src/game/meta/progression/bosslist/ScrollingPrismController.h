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
    static void Describe(Engine::Fields<ScrollingPrismController>& fields);

    /// The prisms rush away, and stay away until Restart.
    void Clear();
    void Restart();

private:
    void Awake() override;
    void InitializePrisms(bool initialSpawn);
    void ClearPrisms();
    void SpawnPrism(ScrollingPrism& prism, bool initialSpawn) const;
    void RespawnPrism(Engine::Ref<ScrollingPrism> prism) { SpawnPrism(*prism, false); }
    void UpdateSpeed(float speed) { m_ScrollSpeed.y = speed; }

    std::vector<Engine::Ref<ScrollingPrism>> m_Prisms;
    Engine::Vector2 m_DepthRange{-1.0f, 1.0f};
    Engine::Vector2 m_ScaleRange{0.5f, 1.0f};
    Engine::Vector2 m_AlphaRange{0.5f, 1.0f};
    Engine::Vector2 m_SpeedModifierRange{0.9f, 1.1f};
    Engine::Vector2 m_ScrollSpeedModifier{1.0f};  // its y is drawn for each prism
    float m_InitialSpeed = 0.0f;
};

}  // namespace TavixStudios::Velkar::BossLeaderboard
