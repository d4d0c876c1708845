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

void MultiplierBar::OnAwake() {
    UpdateBarRatio(0.0f);
    m_Timer.m_OnUpdate.Add(this, [this] { UpdateBarRatio(Mathf::Lerp(m_StartRatio, m_TargetRatio, m_Timer.Ratio())); });
    m_Timer.m_OnDone.Add(this, [this] { UpdateBarRatio(m_TargetRatio); });
}

void MultiplierBar::SetFill(float fillRatio, bool immediate) {
    if (immediate) return UpdateBarRatio(fillRatio);
    m_StartRatio = m_CurrentRatio;
    m_TargetRatio = fillRatio;
    m_Timer.Start(m_FillTime);
}

void MultiplierBar::UpdateBarRatio(float ratio) {
    m_CurrentRatio = ratio;
    for (const Ref<TavixSprite>& sprite : m_BarSprites) {
        const Bounds bounds = sprite->GetMeshRenderer()->GetBounds();
        sprite->SetColor({ratio, bounds.Min().x, bounds.Max().x, sprite->Alpha()});
    }
}

void MultiplierBar::OnMultiplierChanged(float ratio) {
    m_GlowSprite->SetAlpha(m_GlowRange.Lerp(ratio));
}

void MultiplierBar::PlayMultiplierGainedAnimation() {
    m_MultiplierUpParticles->Play();
}
