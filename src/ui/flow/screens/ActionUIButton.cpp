/*
 * Runs the base button's response first, then sends a non-empty key to the flow.
 */
#include "ui/flow/screens/ActionUIButton.h"

#include "ui/flow/screens/FlowManager.h"

ENGINE_CLASS(ActionUIButton, UIButton);

void ActionUIButton::OnButtonFire() {
    UIButton::OnButtonFire();
    if (!m_ActionKey.empty()) FlowManager::Instance()->TriggerAction(m_ActionKey);
}
