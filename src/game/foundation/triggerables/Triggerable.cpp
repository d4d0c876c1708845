/*
 * Switches two lists of objects in opposite directions, one way on firing and back on reset, and
 * tells listeners about the firing.
 */
#include "game/foundation/triggerables/Triggerable.h"

using namespace Engine;

ENGINE_CLASS(Triggerable, Engine::Component);

void Triggerable::Describe(Fields<Triggerable>& fields) {
    fields.Optional("m_ToTurnOffOnTrigger", &Triggerable::m_ToTurnOffOnTrigger);
    fields.Optional("m_ToTurnOnOnTrigger", &Triggerable::m_ToTurnOnOnTrigger);
}

void Triggerable::Trigger(Ref<GameEntity> ge, const List& parameters) {
    Switch(true);
    m_OnTriggered();
}

void Triggerable::ResetTrigger() {
    Switch(false);
}

void Triggerable::Switch(bool isTriggered) {
    for (const Ref<GameObject>& object : m_ToTurnOnOnTrigger) object->SetActive(isTriggered);
    // Runs second, so an object in both lists ends up off after firing and on after a reset.
    for (const Ref<GameObject>& object : m_ToTurnOffOnTrigger) object->SetActive(!isTriggered);
}
