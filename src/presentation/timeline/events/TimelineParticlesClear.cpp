/*
 * Clears the listed particle systems and trails in LateUpdate after any update inside the window.
 * OnUpdate only raises m_RequiresClear, and LateUpdate lowers it again, so clearing ends when the
 * window stops sending updates.
 */
#include "presentation/timeline/events/TimelineParticlesClear.h"

#include "engine/assets/Fields.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/particles/TrailRenderer.h"

using namespace Engine;

namespace TavixStudios::Utilities::Timeline {

ENGINE_CLASS(TimelineParticlesClear, TimelineBaseEvent);

void TimelineParticlesClear::Describe(Fields<TimelineParticlesClear>& fields) {
    fields.Optional("m_GetAllChildSystems", &TimelineParticlesClear::m_GetAllChildSystems);
    fields.Optional("m_ParticlesSystems", &TimelineParticlesClear::m_ParticlesSystems);
    fields.Optional("m_Trails", &TimelineParticlesClear::m_Trails);
}

void TimelineParticlesClear::Initialize() {
    // The search runs on the first start only. Its finds are appended to the authored entries, so
    // searching at every start would make the lists grow with duplicates.
    if (!std::exchange(m_GetAllChildSystems, false)) return;
    std::ranges::copy(GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive),
                      std::back_inserter(m_ParticlesSystems));
    std::ranges::copy(GetComponentsInChildren<TrailRenderer>(Search::IncludeInactive), std::back_inserter(m_Trails));
}

void TimelineParticlesClear::LateUpdate() {
    if (!std::exchange(m_RequiresClear, false)) return;
    for (const auto& particles : m_ParticlesSystems) particles->Clear();
    for (const auto& trail : m_Trails) trail->Clear();
}

}  // namespace TavixStudios::Utilities::Timeline
