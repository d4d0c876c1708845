#pragma once

#include <vector>

#include "presentation/timeline/events/TimelineBaseEvent.h"

namespace Engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace Engine

namespace TavixStudios::Utilities::Timeline {

/// Keeps particle systems and trails empty during its window, as while their object jumps elsewhere.
class TimelineParticlesClear final : public TimelineBaseEvent {
public:
    static void Describe(Engine::Fields<TimelineParticlesClear>& fields);

private:
    void Initialize() override;
    void OnUpdate(float) override { m_RequiresClear = true; }
    void LateUpdate() override;

    bool m_GetAllChildSystems = false;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_ParticlesSystems;
    std::vector<Engine::Ref<Engine::TrailRenderer>> m_Trails;
    bool m_RequiresClear = false;
};

}  // namespace TavixStudios::Utilities::Timeline
