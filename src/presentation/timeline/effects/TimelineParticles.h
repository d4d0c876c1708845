#pragma once

#include "engine/scene/Component.h"
#include "presentation/timeline/effects/RisingEdge.h"

namespace Engine {
class ParticleSystem;
}

namespace TavixStudios::Velkar::Timeline {

/// Plays or stops a particle system as a keyed flag turns on.
class TimelineParticles final : public Engine::Component {
public:
    static void Describe(Engine::Fields<TimelineParticles>& fields);

private:
    void Update() override;

    bool m_PlayOnNextUpdate = false;
    bool m_StopOnNextUpdate = false;
    Engine::Ref<Engine::ParticleSystem> m_ParticleSystem;
    RisingEdge m_PlayEdge;
    RisingEdge m_StopEdge;
};

}  // namespace TavixStudios::Velkar::Timeline
