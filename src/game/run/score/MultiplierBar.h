#pragma once

#include "core/random/MinMax.h"
#include "core/time/VelkarTimer.h"
#include "game/foundation/loop/IOrderableExecution.h"

namespace Engine {
class ParticleSystem;
}
class TavixSprite;

/// Fills towards the next step of the score multiplier. Its sprites' shader reads the vertex colour: red is the fill,
/// and green and blue are the bar's left and right edge in the world.
class MultiplierBar final : public Engine::Component, public IOrderableExecution {
public:
    static void Describe(Engine::Fields<MultiplierBar>& fields);

    void SetFill(float fillRatio, bool immediate);
    /// The higher up the ladder, the brighter the glow.
    void OnMultiplierChanged(float ratio);
    void PlayMultiplierGainedAnimation();

    void OnAwake() override;
    /// Both the engine's late step and the run's advance the fill.
    void OnLateUpdate() override { m_Timer.Update(); }
    void LateUpdate() override { m_Timer.Update(); }

private:
    void UpdateBarRatio(float ratio);

    std::vector<Engine::Ref<TavixSprite>> m_BarSprites;
    Engine::Ref<Engine::ParticleSystem> m_MultiplierUpParticles;
    float m_FillTime = 0.2f;
    Engine::Ref<TavixSprite> m_GlowSprite;
    MinMaxFloat m_GlowRange;
    Engine::Color m_BarData{1.0f, 1.0f, 1.0f, 1.0f};  // red the fill, green and blue the edges, alpha the sprite's

    float m_StartRatio = 0.0f;
    float m_CurrentRatio = 0.0f;
    float m_TargetRatio = 0.0f;
    VelkarTimer m_Timer;
};
