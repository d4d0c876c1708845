/*
 * Each opening of the view starts one routine, which waits out the delay and then triggers the
 * action.
 */
#include "ui/flow/screens/TimedAction.h"

#include "ui/flow/screens/FlowManager.h"

using namespace Engine;

ENGINE_CLASS(TimedAction, ViewComponent);

void TimedAction::Describe(Fields<TimedAction>& fields) {
    fields.Required("m_ActionKey", &TimedAction::m_ActionKey);
    fields.Optional("m_Delay", &TimedAction::m_Delay);
}

Routine TimedAction::TriggerLater() {
    co_await WaitForRealSeconds(m_Delay);

    // The action would fall on whatever view is current, so it waits while a popup covers this
    // one.
    const Ref<FlowManager> flow = FlowManager::Instance();
    while (flow->IsBusy() || flow->CurrentView() != m_View) co_await WaitForNextFrame();
    flow->TriggerAction(m_ActionKey);
}
