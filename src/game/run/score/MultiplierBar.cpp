/*
 * Animates a bar by writing its fill and edges into the sprites' colour. SetFill starts a timer,
 * the timer's callbacks work out the ratio, and UpdateBarRatio passes it to the sprites through
 * the shared m_BarData.
 */
#include "game/run/score/MultiplierBar.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

ENGINE_CLASS(MultiplierBar, Component);

void MultiplierBar::Describe(Fields<MultiplierBar>& fields) {
    fields.Required("m_BarSprites", &MultiplierBar::m_BarSprites);
    fields.Required("m_MultiplierUpParticles", &MultiplierBar::m_MultiplierUpParticles);
    fields.Optional("m_FillTime", &MultiplierBar::m_FillTime);
    fields.Required("m_GlowSprite", &MultiplierBar::m_GlowSprite);
    fields.Optional("m_GlowRange", &MultiplierBar::m_GlowRange);
}

// The bar's edges are read once: after it the bar only slides up and down, which they do not depend on.
void MultiplierBar::OnAwake() {
    for (const Ref<TavixSprite>& sprite : m_BarSprites) {
        if (!sprite) continue;
        const float halfWidth = sprite->GetMeshRenderer()->GetBounds().extents.x;
        const float x = sprite->GetTransform()->Position().x;
        // A sprite at x = 2 with a half width of 1.5 gives the edges 0.5 and 3.5.
        m_BarData.g = x - halfWidth;
        m_BarData.b = x + halfWidth;
        UpdateBarRatio(0.0f);
    }
    m_Timer.m_OnUpdate.Add(this, [this] {
        // From 0.2 to 0.8, half the time gives 0.2 + 0.6 × 0.5 = 0.5. The clamp stops a late frame
        // from overshooting.
        m_CurrentRatio = m_StartRatio + (m_TargetRatio - m_StartRatio) * Mathf::Clamp01(m_Timer.Ratio());
        UpdateBarRatio(m_CurrentRatio);
    });
    // The next fill starts from the last value shown along the way.
    m_Timer.m_OnDone.Add(this, [this] { UpdateBarRatio(m_TargetRatio); });
}

void MultiplierBar::SetFill(float fillRatio, bool immediate) {
    if (immediate) return UpdateBarRatio(fillRatio);
    // Starts from the last value that the timer stored, so a new target in mid-fill does not make
    // the bar jump.
    m_StartRatio = m_CurrentRatio;
    m_TargetRatio = fillRatio;
    m_Timer.Start(m_FillTime);
}

void MultiplierBar::UpdateBarRatio(float ratio) {
    for (const Ref<TavixSprite>& sprite : m_BarSprites) {
        if (!sprite) continue;
        m_BarData.r = ratio;
        // SetColor replaces all four channels, so each sprite's own alpha is read back first.
        m_BarData.a = sprite->Alpha();
        sprite->SetColor(m_BarData);
    }
}

void MultiplierBar::OnMultiplierChanged(float ratio) {
    m_GlowSprite->SetAlpha(m_GlowRange.Lerp(ratio));
}

void MultiplierBar::PlayMultiplierGainedAnimation() {
    m_MultiplierUpParticles->Play();
}
