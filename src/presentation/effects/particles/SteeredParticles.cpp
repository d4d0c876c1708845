#include "presentation/effects/particles/SteeredParticles.h"

#include "engine/assets/Fields.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

using namespace Engine;

namespace TavixStudios::Velkar {

ENGINE_CLASS(SteeredParticles, Component);

void SteeredParticles::Describe(Fields<SteeredParticles>& fields) {
    fields.Required("m_ParticleSystem", &SteeredParticles::m_ParticleSystem);
    fields.Optional("m_GoToTargetXPosition", &SteeredParticles::m_GoToTargetXPosition);
    fields.Optional("m_GoToTargetYPosition", &SteeredParticles::m_GoToTargetYPosition);
    fields.Optional("m_UseSphericalInterpolating", &SteeredParticles::m_UseSphericalInterpolating);
}

void SteeredParticles::Initialize(Vector3 target, bool deactivateOnComplete, OnEventComplete onFirstParticleReached,
                                  OnEventComplete onAbsorbComplete, List parameters) {
    m_Target = target;
    m_Parameters = std::move(parameters);
    m_OnFirstParticleTargetReached = std::move(onFirstParticleReached);
    m_OnAllParticlesAbsorbed = std::move(onAbsorbComplete);
    m_DeactivateOnComplete = deactivateOnComplete;
    m_HasStartedEmission = false;
    m_IsPlayingEffect = true;
    if (deactivateOnComplete) GetGameObject()->SetActive(true);
}

void SteeredParticles::Reset() {
    m_OnSingleParticleAbsorbed = m_OnSingleParticleTargetReached = m_OnFirstParticleTargetReached =
        m_OnAllParticlesAbsorbed = nullptr;
    m_Parameters.clear();
    m_PreviousParticleSeeds.clear();
    m_HasStartedEmission = false;
    m_IsPlayingEffect = false;
}

void SteeredParticles::Update() {
    if (!m_IsPlayingEffect) return;
    m_HasStartedEmission |= m_ParticleSystem->ParticleCount() > 0;
    if (!m_HasStartedEmission) return;

    const bool isLocal = m_ParticleSystem->Settings().space == ParticleSpace::Local;
    const Vector3 target = isLocal ? m_ParticleSystem->GetTransform()->InverseTransformPoint(m_Target) : m_Target;
    bool isOneArriving = false;
    for (Particle& particle : m_ParticleSystem->Particles()) {
        isOneArriving |= particle.remainingLifetime < ABSORB_DURATION;
        Steer(particle, target);
    }

    // The callbacks come after the walk, since they may clear the system or reset this.
    for (int absorbed = CountAbsorbed(); absorbed > 0; --absorbed) Raise(m_OnSingleParticleAbsorbed);
    if (isOneArriving) Raise(std::exchange(m_OnFirstParticleTargetReached, nullptr));
    if (m_HasStartedEmission && m_ParticleSystem->ParticleCount() == 0) Complete();
}

void SteeredParticles::Steer(Particle& particle, Vector3 target) const {
    const Vector3 from = particle.position;
    const Vector3 goal(m_GoToTargetXPosition ? target.x : from.x, m_GoToTargetYPosition ? target.y : from.y, from.z);
    const float deltaTime = Time::UnscaledDeltaTime();
    Vector3 to;
    if (m_UseSphericalInterpolating) {
        const Vector3 centre = from + goal;
        to = centre + Vectors::Slerp(from - centre, goal - centre,
                                     deltaTime / std::max(particle.remainingLifetime, Vectors::kEpsilon));
    } else {
        to = Vectors::SmoothDamp(from, goal, particle.velocity, particle.remainingLifetime, Mathf::Infinity, deltaTime);
    }
    particle.position = Vectors::WithZ(to, from.z);
}

int SteeredParticles::CountAbsorbed() {
    if (!m_OnSingleParticleAbsorbed) return 0;
    const auto particles = m_ParticleSystem->Particles();
    const auto isGone = [&](std::uint32_t seed) {
        return std::ranges::find(particles, seed, &Particle::randomSeed) == particles.end();
    };
    const auto count = std::ranges::count_if(m_PreviousParticleSeeds, isGone);
    m_PreviousParticleSeeds.clear();
    for (const Particle& particle : particles) m_PreviousParticleSeeds.push_back(particle.randomSeed);
    return static_cast<int>(count);
}

void SteeredParticles::Complete() {
    m_IsPlayingEffect = false;
    Raise(m_OnAllParticlesAbsorbed);
    if (m_DeactivateOnComplete && !m_IsPlayingEffect) GetGameObject()->SetActive(false);
}

void SteeredParticles::Raise(const OnEventComplete& callback) {
    callback(this, List(m_Parameters));
}

}  // namespace TavixStudios::Velkar
