/*
 * Holds a list of actions for a settings button and, for a reset, puts a dialog between the press
 * and the actions. ShowConfirmationPrompt subscribes to both answers and shows the dialog; either
 * answer sends the flow the close action, and only confirming goes on to run the list.
 */
#include "services/settings/functions/SettingsFunctionHandler.h"

#include "ui/flow/dialogs/DialogBuilder.h"
#include "ui/flow/screens/FlowManager.h"

using TavixStudios::TavixUI::Views::Dialogs::DialogBuilder;

namespace TavixStudios::Settings::Functions {

using namespace Engine;
using TavixUI::Views::Dialogs::DialogBuilder;

SettingsFunctionHandler::SettingsFunctionHandler(std::initializer_list<Action<>> actions) {
    for (const Action<>& action : actions) m_Actions.Add(action);
}

void SettingsFunctionHandler::TriggerFlowAction(std::string_view action, const Table& parameters) {
    if (action.empty() || FlowManager::IsInstanceNull()) return;
    FlowManager::Instance()->TriggerAction(action, parameters);
}

void ResetHandler::ShowConfirmationPrompt() {
    // The handler must already be owned by a shared_ptr, or shared_from_this throws
    // std::bad_weak_ptr.
    const auto self = std::static_pointer_cast<ResetHandler>(shared_from_this());
    const auto dialog = DialogBuilder::Create();
    dialog->SetIsLocalized(true);
    dialog->SetMessageText(std::string(LocalizationKeys::MESSAGE_TEXT));
    dialog->SetConfirmButtonText(std::string(LocalizationKeys::CONFIRM_BUTTON_TEXT));
    dialog->SetCancelButtonText(std::string(LocalizationKeys::CANCEL_BUTTON_TEXT));
    dialog->Confirmed.Add(self, &ResetHandler::OnConfirmed);
    dialog->Cancelled.Add(self, &ResetHandler::OnCancelled);
    dialog->ShowDialog();
}

void ResetHandler::OnConfirmed() {
    // Sent before the list runs, so the flow has been told to close by the time the first action
    // starts.
    TriggerFlowAction(FlowActions::CLOSE, {});
    InvokeActions();
}

void ResetHandler::OnCancelled() {
    TriggerFlowAction(FlowActions::CLOSE, {});
}

}  // namespace TavixStudios::Settings::Functions
