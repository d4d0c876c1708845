/*
 * Pulls the live particles of a system towards one target, timed by the life each has left.
 * Initialize arms it; Update then waits for the first emission, copies the particles, steers the
 * copy and writes it back. Particles that vanish between updates are reported one by one, and an
 * empty system after emission ends the run through Complete. Callbacks may call back into this
 * object, which is why flags and lists are settled before they are raised.
 */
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

void SteeredParticles::Awake() {
    // Room for the system's maximum up front keeps the per-frame copies from growing their
    // buffers.
    const int most = m_ParticleSystem->Settings().maxParticles;
    m_Particles.reserve(most);
    m_CurrentParticleSeeds.reserve(most);
    m_PreviousParticleSeeds.reserve(2 * most);
}

void SteeredParticles::OnDestroy() {
    Reset();
}

void SteeredParticles::Initialize(Vector3 target, bool deactivateOnComplete, OnEventComplete onFirstParticleReached,
                                  OnEventComplete onAbsorbComplete, List parameters) {
    m_Target = target;
    m_Parameters = std::move(parameters);
    m_OnFirstParticleTargetReached = std::move(onFirstParticleReached);
    m_OnAllParticlesAbsorbed = std::move(onAbsorbComplete);
    // Clearing these lets the same object run again after it has completed.
    // m_OnSingleParticleAbsorbed is not touched here: the caller sets it, and Reset drops it.
    m_IsDoneStearing = m_IsDoneAbsorbing = m_HasStartedEmission = false;
    m_DeactivateOnComplete = deactivateOnComplete;
    if (deactivateOnComplete) GetGameObject()->SetActive(true);
    m_IsInitialized = m_IsPlayingEffect = true;
}

void SteeredParticles::Reset() {
    m_OnSingleParticleAbsorbed = m_OnSingleParticleTargetReached = m_OnFirstParticleTargetReached =
        m_OnAllParticlesAbsorbed = nullptr;
    m_Parameters.clear();
    m_CurrentParticleSeeds.clear();
    m_PreviousParticleSeeds.clear();
    m_IsInitialized = m_IsPlayingEffect = m_HasStartedEmission = false;
}

void SteeredParticles::Update() {
    // Once absorbed it is over, even when the system was emptied before any particle arrived and so steering never
    // finished: otherwise it would report the end again every frame.
    if (!m_IsInitialized || m_IsDoneAbsorbing) return;
    const std::span<const Particle> live = m_ParticleSystem->Particles();
    m_Particles.assign(live.begin(), live.end());
    if (!m_HasStartedEmission) {
        // Before the first emission an empty system means not started; without this the run would
        // complete at once.
        if (m_Particles.empty()) return;
        m_HasStartedEmission = true;
    }
    // Comes before the check for an empty system, so that the last particles to vanish are
    // reported ahead of the end.
    if (m_OnSingleParticleAbsorbed) ReportAbsorbed();
    if (m_Particles.empty()) return Complete();

    const bool isLocal = m_ParticleSystem->Settings().space == ParticleSpace::Local;
    // Particle positions are in the system's own space when that is local, so the world target has
    // to be brought into it.
    const Vector3 target = isLocal ? m_ParticleSystem->GetTransform()->InverseTransformPoint(m_Target) : m_Target;
    for (Particle& particle : m_Particles) {
        // An axis that is switched off takes the particle's own coordinate as its goal, so nothing
        // pulls it that way. Depth is kept in every case.
        const Vector3 goal(m_GoToTargetXPosition ? target.x : particle.position.x,
                           m_GoToTargetYPosition ? target.y : particle.position.y, particle.position.z);
        if (!m_IsDoneStearing && particle.remainingLifetime < ABSORB_DURATION) {
            // Set before the callback, so the first arrival is reported once per Initialize. It
            // gates only this report; steering goes on.
            m_IsDoneStearing = true;
            Raise(m_OnFirstParticleTargetReached);
        }
        Steer(particle, goal);
    }
    // What a callback has emptied stays empty.
    const std::span<Particle> written = m_ParticleSystem->Particles();
    std::copy_n(m_Particles.begin(), std::min(m_Particles.size(), written.size()), written.begin());
}

void SteeredParticles::Steer(Particle& particle, Vector3 goal) const {
    const Vector3 from = particle.position;
    const float deltaTime = Time::UnscaledDeltaTime();
    Vector3 to;
    if (m_UseSphericalInterpolating) {
        // Around this centre the ends are -goal and -from, so the arc begins at the particle and
        // ends at the goal. From (1,0) to (0,1) the halfway point is about (0.29,0.29), bent
        // towards the origin.
        const Vector3 centre = from + goal;
        to = centre + Vectors::Slerp(from - centre, goal - centre,
                                     deltaTime / std::max(particle.remainingLifetime, Vectors::kEpsilon));
    } else {
        // The remaining life is the smoothing time, and the velocity is kept in the particle
        // between frames.
        to = Vectors::SmoothDamp(from, goal, particle.velocity, particle.remainingLifetime, Mathf::Infinity, deltaTime);
    }
    particle.position = Vectors::WithZ(to, from.z);
}

void SteeredParticles::ReportAbsorbed() {
    m_CurrentParticleSeeds.clear();
    for (const Particle& particle : m_Particles) m_CurrentParticleSeeds.push_back(particle.randomSeed);
    const auto isGone = [&](std::uint32_t seed) {
        return std::ranges::find(m_CurrentParticleSeeds, seed) == m_CurrentParticleSeeds.end();
    };
    // Seeds are compared rather than counts, so a death is noticed even when a birth in the same
    // frame hides it: 7, 8, 9 followed by 8, 9, 10 reports one.
    const auto absorbed = std::ranges::count_if(m_PreviousParticleSeeds, isGone);
    m_PreviousParticleSeeds = m_CurrentParticleSeeds;
    // After the bookkeeping, as a handler may reset this.
    for (auto each = absorbed; each > 0; --each) Raise(m_OnSingleParticleAbsorbed);
}

void SteeredParticles::Complete() {
    // Both flags change before the callback, so a handler that calls Initialize again does not
    // have its new run marked as done.
    m_IsPlayingEffect = false;
    m_IsDoneAbsorbing = true;
    Raise(m_OnAllParticlesAbsorbed);
    if (m_DeactivateOnComplete) GetGameObject()->SetActive(false);
}

void SteeredParticles::Raise(const OnEventComplete& callback) {
    // Hands over a copy, since a handler that calls Reset clears m_Parameters while it may still
    // be reading the list.
    callback(this, List(m_Parameters));
}

}  // namespace TavixStudios::Velkar
