/*
 * Ties a timeline to the trigger cycle: firing plays the sequence, and a reset stops it.
 */
#include "game/foundation/triggerables/TimelineTriggerable.h"

#include "engine/animation/timeline/TimelineDirector.h"

using namespace Engine;

ENGINE_CLASS(TimelineTriggerable, Triggerable);

void TimelineTriggerable::Describe(Fields<TimelineTriggerable>& fields) {
    fields.Required("m_Timeline", &TimelineTriggerable::m_Timeline);
    fields.Required("m_Sequence", &TimelineTriggerable::m_Sequence);
}

void TimelineTriggerable::Trigger(Ref<GameEntity> ge, const List& parameters) {
    // Started before the base class raises m_OnTriggered, so its listeners run after the call to
    // Play.
    m_Timeline->Play(m_Sequence);
    Triggerable::Trigger(ge, parameters);
}

void TimelineTriggerable::ResetTrigger() {
    m_Timeline->Stop();
}
