#pragma once

#include <queue>

#include "core/time/VelkarTimer.h"
#include "engine/scene/Component.h"

namespace TavixStudios::Velkar::Utilities::Particle {
class ExplosionGlow;
}
namespace Engine {
class AudioClip;
}

namespace TavixStudios::Velkar::Enemy {

/// A boss's death: slow motion, glows and a chain of explosions. Each is used once.
class DeathSequencer final : public Engine::Component {
public:
    static constexpr std::string_view PREFAB_PATH = "Prefabs/GameEntities/Enemies/DeathSequence";
    static constexpr float ONDEATH_EXPLOSION_DELAY = 0.2f;  // seconds of real time between two explosions
    static constexpr const char* SMOKE_TRAIL_PARTICLE_KEY = "Particles/SmokeTrail";

    static void Describe(Engine::Fields<DeathSequencer>& fields);

    /// Makes one from its template, just in front of the boss, and plays it.
    static Engine::Ref<DeathSequencer> PlayOn(Engine::Ref<Engine::Transform> boss);

    /// Blocks pausing. Lifting that block is left to whoever goes on with the run.
    void Play();

    /// Raised with the last explosion, but never inside Play.
    Engine::Event<> m_OnSequenceDone;

private:
    void Update() override { m_ExplosionTimer.Update(); }
    void OnExplosionDue();
    void SpawnExplosions();
    void Finish();

    Engine::Ref<Engine::Transform> m_ExplosionLocations;  // its children, in order
    float m_ExplosionSizeModifier = 3.0f;
    std::string m_ExplosionPrefab = "Particles/Explosion";
    std::vector<Engine::Ref<Utilities::Particle::ExplosionGlow>> m_GlowList;
    float m_TimeScaleOnStart = 0.5f;
    float m_TimeScaleOnStartLerpDuration = 0.25f;
    Engine::Ref<Engine::AudioClip> m_OnDeathAudioClip;

    std::queue<Engine::Ref<Engine::Transform>> m_DeathExplosionAnchors;
    VelkarTimer m_ExplosionTimer{0.0f, false};
    bool m_IsFinalSequence = true;
};

}  // namespace TavixStudios::Velkar::Enemy
