/*
 * Passes one firing on to the set triggerables in list order, then raises OnTriggered, so
 * listeners run after the triggerables have been told.
 */
#include "game/foundation/triggers/GameEntityTriggerable.h"

#include "game/foundation/triggerables/Triggerable.h"

using namespace Engine;

ENGINE_CLASS(GameEntityTriggerable, GameEntity);

void GameEntityTriggerable::Describe(Fields<GameEntityTriggerable>& fields) {
    fields.Optional("m_TriggerList", &GameEntityTriggerable::m_TriggerList);
}

void GameEntityTriggerable::InternalInit() {
    // The list may hold empty references, which are skipped here and when firing.
    for (const Ref<Triggerable>& triggerable : m_TriggerList) {
        if (triggerable) triggerable->ResetTrigger();
    }
}

void GameEntityTriggerable::Trigger(Ref<GameEntity> ge, const List& parameters) {
    for (const Ref<Triggerable>& triggerable : m_TriggerList) {
        if (triggerable) triggerable->Trigger(ge, parameters);
    }
    OnTriggered();
}
