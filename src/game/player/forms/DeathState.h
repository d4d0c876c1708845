#pragma once

#include "game/player/forms/TransitionState.h"

class RoadObjectPool;
namespace Engine {
class ParticleSystem;
}

/// The car's wreck, which lasts as long as its explosions.
class DeathState : public TransitionState {
public:
    void OnBegin() override;
    void UpdateState() override;
    /// The invulnerability and the block on pausing stay, for the revival to release.
    void OnEnd() override { BaseCarState::OnEnd(); }

protected:
    void Awake() override;
    bool ShowLegs() const override { return false; }
    void GoToEndState() override;

private:
    struct Explosion {
        Engine::Ref<Engine::ParticleSystem> particles;
        float delay;
    };

    std::vector<Explosion> m_DeathExplosions;
    Engine::Ref<RoadObjectPool> m_RoadObjectPool;  // none away from a run
};

/// The robot's, which also waits for it to fall.
class RobotDeathState final : public DeathState {
public:
    void OnBegin() override;

private:
    std::string AnimationName() const override { return ClipName("_Fall"); }
    WrapMode StateWrapMode() const override { return WrapMode::Once; }
    bool ShowLegs() const override { return true; }
};

/// Lying there, until backup comes.
class DeathIdleState final : public TransitionState {
public:
    static void Describe(Engine::Fields<DeathIdleState>& fields);

private:
    bool ShowLegs() const override { return m_ShowLegs; }

    bool m_ShowLegs = false;
};
