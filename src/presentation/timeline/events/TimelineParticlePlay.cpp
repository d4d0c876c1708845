/*
 * Either keeps a particle system playing through the window and stops it at the end, or leaves it
 * alone until the end and then sets it off. Pause and Resume carry the timeline's own pauses over
 * to the system.
 */
#include "presentation/timeline/events/TimelineParticlePlay.h"

#include "engine/assets/Fields.h"

using namespace Engine;

namespace TavixStudios::Utilities::Timeline {

ENGINE_CLASS(TimelineParticlePlay, TimelineBaseEvent);

void TimelineParticlePlay::Describe(Fields<TimelineParticlePlay>& fields) {
    fields.Optional("m_PlayDuringFrames", &TimelineParticlePlay::m_PlayDuringFrames);
    fields.Optional("m_PlayChildren", &TimelineParticlePlay::m_PlayChildren);
    fields.Optional("m_EmissionCount", &TimelineParticlePlay::m_EmissionCount);
}

void TimelineParticlePlay::OnUpdate(float) {
    // Called on every update in the window, so a system that is playing is left to run and one
    // that has run out is started again.
    if (m_PlayDuringFrames && !Particles()->IsPlaying()) Particles()->Play(Reach());
}

void TimelineParticlePlay::OnDone() {
    if (m_PlayDuringFrames) {
        Particles()->Stop(Reach());
    } else if (Particles()->Settings().emission) {
        Particles()->Play(Reach());
    } else {
        Particles()->Emit(m_EmissionCount);
    }
}

void TimelineParticlePlay::Pause() {
    if (Particles()->IsPlaying()) Particles()->Pause(Reach());
}

void TimelineParticlePlay::Resume() {
    // Only a paused system is resumed, so one that was not playing at the pause isn't set off.
    if (Particles()->IsPaused()) Particles()->Play(Reach());
}

}  // namespace TavixStudios::Utilities::Timeline
