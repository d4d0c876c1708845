#pragma once

#include "game/player/health/HealthComponent.h"

class TavixSprite;

class BaseHealthBar : public Engine::Component {
public:
    static void Describe(Engine::Fields<BaseHealthBar>& fields);

    /// With none, it keeps the health that it has.
    virtual void Initialize(Engine::Ref<HealthComponent> healthComponent = nullptr);
    virtual void Show() { GetGameObject()->SetActive(true); }
    virtual void Hide() { GetGameObject()->SetActive(false); }
    Engine::Ref<HealthComponent> GetHealthComponent() const { return m_HealthComponent; }

protected:
    void OnDestroy() override;
    /// Starts following the health's hits and heals.
    virtual void OnInitialized();
    virtual void OnHit(float damage) = 0;
    virtual void OnHeal(float amount) = 0;
    /// Once the health is known, after `OnInitialized`.
    virtual void OnLayoutUI() = 0;

    /// The shader reads the fill and the bar's two edges from the vertex colour, so all bars share one material.
    /// A fill above 0 shows as at least `leastFill`.
    static void DrawFill(TavixSprite& sprite, float fill, float leastFill, float alpha = 1.0f);
    /// With the edges this far either side of the sprite's middle.
    static void DrawFill(TavixSprite& sprite, float fill, float leastFill, float alpha, float halfWidth);
    static float HalfWidth(const TavixSprite& sprite);

    Engine::Ref<HealthComponent> m_HealthComponent;
};
