#pragma once

#include "game/foundation/entities/GameEntityCollidable.h"

class TavixSprite;
class VisibilityUpdater;

/// The hole that a shell leaves, with a mine in it that goes off under the first car.
class MortarCrater final : public GameEntityCollidable {
public:
    using Despawn = Engine::Action<Engine::Ref<MortarCrater>>;

    static void Describe(Engine::Fields<MortarCrater>& fields);

    bool WillSpawnOnPlayer();
    /// `onDespawn` is called once, when it has left the screen or is deactivated.
    void Activate(Despawn onDespawn);
    void Deactivate();
    void PlayExplosion();

    void DoTriggerEnter(ICollisionHandler& other) override;

private:
    void Awake() override;
    void Show(bool isShown);

    Engine::Ref<VisibilityUpdater> m_VisibilityUpdater;
    Engine::Ref<TavixSprite> m_CraterSprite;
    Engine::Ref<Engine::ParticleSystem> m_ExplosionParticles;
    Engine::Ref<Engine::GameObject> m_MineVisuals;
    Engine::Ref<Engine::ParticleSystem> m_MineExplosionParticles;
    Engine::Ref<Engine::AudioClip> m_OnMineEmergeSFX;
    Despawn m_Despawn;
};
