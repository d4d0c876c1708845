#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Value.h"
#include "engine/render/particles/Particle.h"
#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace TavixStudios::Velkar {

/// Steers live particles so that each lands on a target as its life runs out, as coins fly into a counter.
class SteeredParticles final : public Engine::Component {
public:
    static void Describe(Engine::Fields<SteeredParticles>& fields);

    using OnEventComplete = Engine::Action<Engine::Ref<SteeredParticles>, const Engine::List&>;

    /// A particle with fewer seconds than this to live counts as arriving.
    static constexpr float ABSORB_DURATION = 0.5f;

    /// The target is in the world. Nothing is reported until the system has emitted.
    void Initialize(Engine::Vector3 target, bool deactivateOnComplete, OnEventComplete onFirstParticleReached = {},
                    OnEventComplete onAbsorbComplete = {}, Engine::List parameters = {});
    /// Stops steering and drops all callbacks.
    void Reset();

    bool IsPlayingEffect() const { return m_IsPlayingEffect; }
    /// It is its own renderer.
    Engine::Ref<Engine::ParticleSystem> GetParticleSystem() const { return m_ParticleSystem; }
    Engine::Ref<Engine::ParticleSystem> ParticleRenderer() const { return m_ParticleSystem; }

    OnEventComplete m_OnSingleParticleAbsorbed;
    OnEventComplete m_OnSingleParticleTargetReached;  // cleared with the others; nothing raises it

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Steer(Engine::Particle& particle, Engine::Vector3 goal) const;
    void ReportAbsorbed();
    void Complete();
    void Raise(const OnEventComplete& callback);

    Engine::Ref<Engine::ParticleSystem> m_ParticleSystem;
    bool m_GoToTargetXPosition = true;
    bool m_GoToTargetYPosition = true;
    bool m_UseSphericalInterpolating = false;

    // A copy of the live particles, so that a callback raised during the walk cannot pull them away from under it.
    std::vector<Engine::Particle> m_Particles;
    bool m_IsDoneStearing = false;
    bool m_IsDoneAbsorbing = false;
    bool m_HasStartedEmission = false;
    Engine::List m_Parameters;
    OnEventComplete m_OnFirstParticleTargetReached;
    OnEventComplete m_OnAllParticlesAbsorbed;
    Engine::Vector3 m_Target{0.0f};
    bool m_DeactivateOnComplete = false;
    std::vector<std::uint32_t> m_CurrentParticleSeeds;
    std::vector<std::uint32_t> m_PreviousParticleSeeds;
    bool m_IsInitialized = false;
    bool m_IsPlayingEffect = false;
};

}  // namespace TavixStudios::Velkar
