/*
 * Declares a triggerable that plays one sequence on a director.
 */
#pragma once

#include "game/foundation/triggerables/Triggerable.h"

namespace Engine {
class TimelineAsset;
class TimelineDirector;
}  // namespace Engine

/// Plays a timeline when fired.
class TimelineTriggerable : public Triggerable {
public:
    static void Describe(Engine::Fields<TimelineTriggerable>& fields);

    void Trigger(Engine::Ref<GameEntity> ge, const Engine::List& parameters) override;
    void ResetTrigger() override;

protected:
    // Open to derived classes, as FlyingBossTriggerable polls it to learn when the intro has
    // ended.
    Engine::Ref<Engine::TimelineDirector> m_Timeline;

private:
    Engine::Ref<Engine::TimelineAsset> m_Sequence;
};
