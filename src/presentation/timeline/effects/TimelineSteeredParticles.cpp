/*
 * Moves the object to the source, starts its particles and, if asked to steer, hands the target to
 * SteeredParticles when a timer of the system's duration is done. Update drives that timer, and
 * also turns m_PlayOnNextUpdate into a single steered Play.
 */
#include "presentation/timeline/effects/TimelineSteeredParticles.h"

#include "engine/assets/Fields.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Transform.h"

using namespace Engine;

namespace TavixStudios::Velkar::Timeline {

ENGINE_CLASS(TimelineSteeredParticles, Component);

void TimelineSteeredParticles::Describe(Fields<TimelineSteeredParticles>& fields) {
    fields.Optional("m_PlayOnNextUpdate", &TimelineSteeredParticles::m_PlayOnNextUpdate);
    fields.Required("m_ParticleSystem", &TimelineSteeredParticles::m_ParticleSystem);
}

void TimelineSteeredParticles::Update() {
    if (std::exchange(m_PlayOnNextUpdate, false)) Play(true);
    m_Timer.Update();
}

void TimelineSteeredParticles::Play(bool steerParticles) {
    const float z = GetTransform()->Position().z;
    GetTransform()->SetPosition(Vectors::WithZ(m_Source, z));
    const auto particles = m_ParticleSystem->GetParticleSystem();
    particles->Play();
    if (!steerParticles) return;

    // Drops the handler of an earlier Play, which would otherwise run beside the new one with its
    // old target.
    m_Timer.m_OnDone.Clear();
    // The target is captured by value, so a later SetTarget affects the next Play, not this one.
    m_Timer.m_OnDone.Add(this,
                         [this, target = Vectors::WithZ(m_Target, z)] { m_ParticleSystem->Initialize(target, false); });
    m_Timer.Start(particles->Settings().duration);
}

}  // namespace TavixStudios::Velkar::Timeline
