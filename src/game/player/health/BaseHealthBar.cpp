/*
 * Ties a bar to one health at a time and gives the derived bars their drawing. Initialize changes
 * the health, then sets the bar up at once or waits for the health to be initialized. After that,
 * hits and heals arrive at the derived bar's OnHit and OnHeal.
 */
#include "game/player/health/BaseHealthBar.h"

#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

ENGINE_CLASS(BaseHealthBar, Component);

void BaseHealthBar::Describe(Fields<BaseHealthBar>& fields) {
    fields.Optional("m_HealthComponent", &BaseHealthBar::m_HealthComponent);
}

// A pooled bar moves on from one health to the next: it stops following the one it leaves.
void BaseHealthBar::Initialize(Ref<HealthComponent> healthComponent) {
    // Done even when the health stays the same, or OnInitialized would subscribe the bar twice and
    // each hit would be handled twice.
    if (m_HealthComponent) {
        m_HealthComponent->OnInitialized.RemoveAll(this);
        m_HealthComponent->OnHit.RemoveAll(this);
        m_HealthComponent->OnHealed.RemoveAll(this);
    }
    if (healthComponent) m_HealthComponent = healthComponent;
    if (!m_HealthComponent) return;

    // This health raised its event before the bar could listen, so both steps are called by hand,
    // in the order the event would use.
    if (m_HealthComponent->IsInitialized()) {
        OnInitialized();
        OnLayoutUI();
    } else {
        m_HealthComponent->OnInitialized.Add(this, &BaseHealthBar::OnInitialized);
        m_HealthComponent->OnInitialized.Add(this, &BaseHealthBar::OnLayoutUI);
    }
}

void BaseHealthBar::OnDestroy() {
    if (!m_HealthComponent) return;
    m_HealthComponent->OnHealed.Remove(this, &BaseHealthBar::OnHeal);
    m_HealthComponent->OnHit.Remove(this, &BaseHealthBar::OnHit);
}

void BaseHealthBar::OnInitialized() {
    m_HealthComponent->OnHealed.Add(this, &BaseHealthBar::OnHeal);
    m_HealthComponent->OnHit.Add(this, &BaseHealthBar::OnHit);
}

void BaseHealthBar::DrawFill(TavixSprite& sprite, float fill, float leastFill, float alpha) {
    DrawFill(sprite, fill, leastFill, alpha, HalfWidth(sprite));
}

void BaseHealthBar::DrawFill(TavixSprite& sprite, float fill, float leastFill, float alpha, float halfWidth) {
    const float x = sprite.GetTransform()->Position().x;
    // With a least fill of 0.04, a fill of 0.02 is drawn as 0.04, but 0 stays 0, so an empty bar
    // looks empty. A sprite at x 10 with half width 2 gets the edges 8 and 12.
    sprite.SetColor({fill > 0.0f ? std::max(fill, leastFill) : 0.0f, x - halfWidth, x + halfWidth, alpha});
}

float BaseHealthBar::HalfWidth(const TavixSprite& sprite) {
    // The scale's sign is dropped, so a mirrored sprite keeps its left edge on the left: width 4
    // at scale -0.5 gives 1.
    return sprite.Size().x * std::abs(sprite.GetTransform()->WorldScale().x) * 0.5f;
}
