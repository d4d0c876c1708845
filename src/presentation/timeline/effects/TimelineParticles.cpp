/*
 * Turns two keyed flags into single Play and Stop calls on a particle system, with one edge
 * detector for each flag.
 */
#include "presentation/timeline/effects/TimelineParticles.h"

#include "engine/assets/Fields.h"
#include "engine/render/particles/ParticleSystem.h"

using namespace Engine;

namespace TavixStudios::Velkar::Timeline {

ENGINE_CLASS(TimelineParticles, Component);

void TimelineParticles::Describe(Fields<TimelineParticles>& fields) {
    fields.Optional("m_PlayOnNextUpdate", &TimelineParticles::m_PlayOnNextUpdate);
    fields.Optional("m_StopOnNextUpdate", &TimelineParticles::m_StopOnNextUpdate);
    fields.Required("m_ParticleSystem", &TimelineParticles::m_ParticleSystem);
}

void TimelineParticles::Update() {
    // A flag held for ten frames calls Play once. If both flags rise in the same frame, Stop is
    // called last.
    if (m_PlayEdge.HasRisen(m_PlayOnNextUpdate)) m_ParticleSystem->Play();
    if (m_StopEdge.HasRisen(m_StopOnNextUpdate)) m_ParticleSystem->Stop();
}

}  // namespace TavixStudios::Velkar::Timeline
