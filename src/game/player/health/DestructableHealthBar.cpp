/*
 * Keeps the last known health ratio in m_Fill and draws it again in each LateUpdate, because the
 * edges handed to the shader are world positions and go stale when the bar moves. Set-up hides a
 * bar at full health, and a hit that really takes health shows it.
 */
#include "game/player/health/DestructableHealthBar.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

namespace {

constexpr float kDepth = -40.0f;

}  // namespace

ENGINE_CLASS(DestructableHealthBar, BaseHealthBar);

void DestructableHealthBar::Describe(Fields<DestructableHealthBar>& fields) {
    fields.Required("m_HealthBarSprite", &DestructableHealthBar::m_HealthBarSprite);
}

void DestructableHealthBar::Show() {
    // LateUpdate uses the stored half width without measuring, so a change of scale is picked up
    // here.
    RecalcualteSprite();
    GetTransform()->SetPosition(Vectors::WithZ(GetTransform()->Position(), kDepth));
    BaseHealthBar::Show();
}

void DestructableHealthBar::RecalcualteSprite() {
    m_SpriteExtend = HalfWidth(*m_HealthBarSprite);
}

void DestructableHealthBar::OnInitialized() {
    BaseHealthBar::OnInitialized();
    UseHealthBarShader();
    // The half width must be known before the first DrawFill below.
    RecalcualteSprite();
    m_Fill = m_HealthComponent->Ratio();
    if (m_Fill == 1.0f) Hide();
    DrawFill(*m_HealthBarSprite, m_Fill, 0.0f, 1.0f, m_SpriteExtend);
}

// A bar authored with another material would draw whole whatever the health. It gets a copy of its own, so that the
// material that others share keeps its shader.
void DestructableHealthBar::UseHealthBarShader() {
    const Ref<Shader> shader = Shader::Find(HEALTH_BAR_SHADER);
    const Ref<Material> material = m_HealthBarSprite->SharedMaterial();
    // The test looks at the shared material, so a bar that already has the right shader does not
    // get a copy of its own.
    if (!shader || (material && material->GetShader() == shader)) return;
    m_HealthBarSprite->GetMeshRenderer()->GetMaterial()->SetShader(shader);
}

void DestructableHealthBar::OnHit(float damage) {
    m_Fill = m_HealthComponent->Ratio();
    // A hit on an invulnerable target reports 0 and does not bring up the bar.
    if (damage > 0.0f && m_Fill < 1.0f) Show();
    // Health 1 of 50 gives 0.02 and is drawn as 0.05, while a depleted target stays at 0.
    if (m_Fill > 0.0f) m_Fill = std::max(m_Fill, MIN_HEALTH_BAR_REMAINING);
    DrawFill(*m_HealthBarSprite, m_Fill, 0.0f, 1.0f, m_SpriteExtend);
}

void DestructableHealthBar::LateUpdate() {
    DrawFill(*m_HealthBarSprite, m_Fill, 0.0f, 1.0f, m_SpriteExtend);
    GetTransform()->SetRotation(Quaternions::Identity);
}
