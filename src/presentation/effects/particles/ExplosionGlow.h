/*
 * Holds what one flash needs: the sprite, the curve for its alpha, and a timer that Play starts
 * and Update advances.
 */
#pragma once

#include "core/time/VelkarTimer.h"
#include "engine/base/Color.h"
#include "engine/base/Curve.h"

namespace Engine {
class ParticleSystem;
}
class TavixSprite;

namespace TavixStudios::Velkar::Utilities::Particle {

/// The light that an explosion throws on the ground.
class ExplosionGlow final : public Engine::Component {
public:
    static void Describe(Engine::Fields<ExplosionGlow>& fields);

    void Play();

private:
    void Update() override;

    Engine::Ref<TavixSprite> m_Sprite;
    Engine::AnimationCurve m_GlowCurve;
    Engine::Ref<Engine::ParticleSystem> m_MainParticleSystem;
    // Update overwrites the alpha from the curve, so only red, green and blue matter here.
    Engine::Color m_BaseColor = Engine::Color::White;
    // Zero or less means no override.
    float m_GlowDurationOverride = 0.0f;
    VelkarTimer m_AnimationTimer;
};

}  // namespace TavixStudios::Velkar::Utilities::Particle
