#pragma once

#include "game/player/health/BaseHealthBar.h"

/// The small pooled bar over something that can be shot down. It appears with the first damage, and stays level.
class DestructableHealthBar final : public BaseHealthBar {
public:
    static constexpr const char* DEFAULT_PATH = "Prefabs/HealthBars/DestructableHealthBar";
    /// The only shader that reads the fill and the edges from the vertex colour.
    static constexpr const char* HEALTH_BAR_SHADER = "Velkar/HealthBar";
    static constexpr float MIN_HEALTH_BAR_REMAINING = 0.05f;

    static void Describe(Engine::Fields<DestructableHealthBar>& fields);

    /// The key under which its owner must give it back.
    const std::string& PoolKey() const { return m_PoolKey; }
    void SetPoolKey(std::string key) { m_PoolKey = std::move(key); }

    void Show() override;
    /// Takes the bar's half width again from its sprite.
    void RecalcualteSprite();

private:
    void LateUpdate() override;
    void OnInitialized() override;
    void OnHit(float damage) override;
    void OnHeal(float amount) override {}
    void OnLayoutUI() override {}
    void UseHealthBarShader();

    Engine::Ref<TavixSprite> m_HealthBarSprite;
    std::string m_PoolKey;
    float m_Fill = 1.0f;
    float m_SpriteExtend = 1.0f;  // half the bar's width
};
