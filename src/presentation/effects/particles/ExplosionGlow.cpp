/*
 * Flashes a sprite by running its alpha along a curve. Play shows the sprite and starts the timer;
 * Update then colours it from the timer's ratio, and hides it whenever the timer is not started,
 * which covers the time before the first Play too.
 */
#include "presentation/effects/particles/ExplosionGlow.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

namespace TavixStudios::Velkar::Utilities::Particle {

ENGINE_CLASS(ExplosionGlow, Component);

void ExplosionGlow::Describe(Fields<ExplosionGlow>& fields) {
    fields.Required("m_Sprite", &ExplosionGlow::m_Sprite);
    fields.Required("m_GlowCurve", &ExplosionGlow::m_GlowCurve);
    fields.Optional("m_MainParticleSystem", &ExplosionGlow::m_MainParticleSystem);
    fields.Optional("m_BaseColor", &ExplosionGlow::m_BaseColor);
    fields.Optional("m_GlowDurationOverride", &ExplosionGlow::m_GlowDurationOverride);
}

void ExplosionGlow::Play() {
    m_Sprite->GetMeshRenderer()->SetEnabled(true);
    const float usualDuration = m_MainParticleSystem ? m_MainParticleSystem->Settings().duration : 1.0f;
    // A positive override wins, then the particle system's duration, then one second: no override
    // and a system of 2.5 seconds give 2.5.
    m_AnimationTimer.Start(m_GlowDurationOverride > 0.0f ? m_GlowDurationOverride : usualDuration);
}

void ExplosionGlow::Update() {
    if (!m_AnimationTimer.IsStarted()) return m_Sprite->GetMeshRenderer()->SetEnabled(false);
    m_AnimationTimer.Update();
    m_BaseColor.a = m_GlowCurve.Evaluate(m_AnimationTimer.Ratio());
    m_Sprite->SetColor(m_BaseColor);
}

}  // namespace TavixStudios::Velkar::Utilities::Particle
