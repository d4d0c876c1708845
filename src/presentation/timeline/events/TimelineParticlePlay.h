#pragma once

#include "engine/render/particles/ParticleSystem.h"
#include "presentation/timeline/events/TimelineBaseEvent.h"

namespace TavixStudios::Utilities::Timeline {

/// Plays the particle system on its object during the window, or else sets it off at the window's end.
class TimelineParticlePlay final : public TimelineBaseEvent {
public:
    static void Describe(Engine::Fields<TimelineParticlePlay>& fields);

    void Pause() override;
    void Resume() override;

private:
    void OnUpdate(float ratio) override;
    void OnDone() override;

    Engine::Ref<Engine::ParticleSystem> Particles() const { return GetComponent<Engine::ParticleSystem>(); }
    Engine::Children Reach() const { return m_PlayChildren ? Engine::Children::Include : Engine::Children::Exclude; }

    bool m_PlayDuringFrames = false;
    bool m_PlayChildren = false;
    int m_EmissionCount = 1;  // emitted at once by a system whose own emission is off
};

}  // namespace TavixStudios::Utilities::Timeline
