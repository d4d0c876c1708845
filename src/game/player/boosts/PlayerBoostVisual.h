#pragma once

#include "engine/animation/tween/Tween.h"
#include "engine/scene/Transform.h"

class PlayerCar;

namespace Engine {
class Collider2D;
class ParticleSystem;
}  // namespace Engine
namespace TavixStudios::TavixAnimations {
class TavixAnimator;
}

/// Shows a running power-up on the hero: it reveals itself, loops, and fades as the time runs out.
class PlayerBoostVisual : public Engine::Component {
public:
    enum class eBoostVisualType { MAGNET, FULL_SHIELD, SIDE_SHIELD, SCORE };
    friend ENGINE_ENUM(eBoostVisualType, MAGNET, FULL_SHIELD, SIDE_SHIELD, SCORE);

    /// Each clip may be left out. The animator's object is shown and hidden.
    struct sAnimation {
        static void Describe(Engine::Fields<sAnimation>& fields);

        bool IsFadingOut() const;

        Engine::Ref<TavixStudios::TavixAnimations::TavixAnimator> Animator;
        std::string RevealAnimationKey;
        std::string LoopAnimationKey;
        std::string FadeOutAnimationKey;
        std::string HitAnimationKey;  // authored with the others; nothing plays it
    };

    PlayerBoostVisual() : Component(Passive{}) {}

    static void Describe(Engine::Fields<PlayerBoostVisual>& fields);

    eBoostVisualType BoostVisualType() const { return m_BoostVisualType; }

    virtual void InitializeVisual(float scale);
    virtual void StartVisual() { Play(true); }
    virtual void UpdateVisual(float timeLeft);
    virtual void RefreshVisual();
    virtual void StopVisual(float speed);
    /// A hit on the hero leaves every visual as it is.
    virtual void OnHit() {}

protected:
    void Awake() override;
    void Play(bool reveals);
    /// Its loop ends where it is; the object stays as it was.
    static void HaltLoop(const sAnimation& animation);

    std::vector<sAnimation> m_Animations;
    /// The hero's collider when the visual was last set up; absent away from a run.
    Engine::Ref<Engine::Collider2D> m_PlayerCollider;
    Engine::Ref<PlayerCar> m_PlayerCar;

    /// From a stop or a fade-out until the next start or refresh: a fade-out that ends then hides its animation.
    bool m_IsStopping = false;

private:
    void FadeOut(const sAnimation& animation, float speed);

    eBoostVisualType m_BoostVisualType = eBoostVisualType::MAGNET;
};

/// Its loop starts again at every refresh.
class PlayerMagnetVisual final : public PlayerBoostVisual {
public:
    void RefreshVisual() override;
};

/// Adds sparks.
class PlayerScoreBoostVisual final : public PlayerBoostVisual {
public:
    static void Describe(Engine::Fields<PlayerScoreBoostVisual>& fields);

    void StartVisual() override;
    void StopVisual(float speed) override;

private:
    void Awake() override;

    Engine::Ref<Engine::ParticleSystem> m_Particles;
};

/// Adds a glow that bounces in and shrinks away, and fits four side pieces around the hero.
class PlayerShieldVisual final : public PlayerBoostVisual {
public:
    static void Describe(Engine::Fields<PlayerShieldVisual>& fields);

    void StartVisual() override;
    void UpdateVisual(float timeLeft) override;
    void RefreshVisual() override {
        PlayerBoostVisual::RefreshVisual();
        StartVisual();
    }
    void StopVisual(float speed) override;

private:
    void Awake() override;
    void FitSides();
    void ShrinkGlow(float speed);
    void OnGlowShrunk();
    /// Works out its timings from the clips, and brings the glow back, bouncing in after a shrink.
    void RestartGlow();
    /// Always the same both ways.
    static Engine::Vector3 GlowScale(float scale) { return {scale, scale, 1.0f}; }
    void SetGlowScale(float scale);

    Engine::Ref<Engine::Transform> m_Glow;
    Engine::Ref<Engine::Transform> m_LeftSide;
    Engine::Ref<Engine::Transform> m_TopSide;
    Engine::Ref<Engine::Transform> m_RightSide;
    Engine::Ref<Engine::Transform> m_BottomSize;
    float m_ShortestRevealTime = 2.0f;    // at most 2
    float m_ShortestFadeOutTime = -1.0f;  // half the shortest fade-out, or 0.1 without one
    float m_GlowInitialScale = 1.0f;
    Engine::Tween m_GlowBounce;
    Engine::Tween m_LastGlowShrink;
    bool m_HasStoppedGlow = false;  // authored true, the first shield reveals itself and its glow bounces in
    /// A stop, rather than the timer running low, also ends the loops that have no fade-out.
    bool m_StopsLoopsWhenShrunk = false;
};
