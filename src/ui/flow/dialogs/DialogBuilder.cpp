/*
 * Collects the settings of a dialog into one parameter table and opens the dialog by triggering a
 * flow action with it. The dialog reports back through the four actions in that table, which are
 * bound to the builder. NetworkReachabilityDialog uses the builder for a ready-made notice, shown
 * when a connection check fails.
 */
#include "ui/flow/dialogs/DialogBuilder.h"

#include "core/web/TavixInternetReachability.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/toolkit/TXUIStyleResource.h"

namespace TavixStudios::TavixUI::Views::Dialogs {

using namespace Engine;
namespace Keys = DialogParameterKeys;

namespace {

// Empty text becomes a null value, so the key is present in the table but carries no text.
Value TextOrNone(const std::string& text) {
    return text.empty() ? Value() : Value(text);
}

}  // namespace

void DialogBuilder::AddButton(std::string_view text, const Action<>& action) {
    // A button needs both a label and an action, or it is left out without notice. The label is
    // the key, so a second button with the same one does not replace the first.
    if (text.empty() || !action) return;
    m_DynamicButtons->TryAdd(text, action);
}

void DialogBuilder::AddContent(Value content) {
    if (!content.IsNull()) m_DynamicContent->push_back(std::move(content));
}

Table DialogBuilder::CreateFlowParameters() {
    // Requires a builder already owned by a shared_ptr; on any other, shared_from_this throws.
    const std::shared_ptr<DialogBuilder> self = shared_from_this();
    Table parameters;
    parameters.Set(Keys::STYLE, m_Style ? Value(m_Style) : Value());
    parameters.Set(Keys::DYNAMIC_BUTTONS, m_DynamicButtons);
    parameters.Set(Keys::DYNAMIC_CONTENT, m_DynamicContent);
    parameters.Set(Keys::IS_BACKGROUND_BUTTON_ENABLED, m_IsBackgroundButtonEnabled);
    parameters.Set(Keys::IS_OVERLAY_ENABLED, m_IsOverlayEnabled);
    parameters.Set(Keys::IS_LOCALIZED, m_IsLocalized);
    parameters.Set(Keys::IS_CLOSE_BUTTON_ACTIVE, m_IsCloseButtonActive);
    parameters.Set(Keys::IS_INTERNET_ENABLED, m_IsInternetEnabled);
    // A button is enabled by a handler or by a text, either being enough. This is read once, when
    // the table is built, so handlers have to be attached before ShowDialog. The network notice
    // sets only the confirm side, so its cancel button stays off.
    parameters.Set(Keys::IS_CONFIRM_BUTTON_ENABLED, Confirmed.HasHandlers() || !m_ConfirmButtonText.empty());
    parameters.Set(Keys::IS_CANCEL_BUTTON_ENABLED, Cancelled.HasHandlers() || !m_CancelButtonText.empty());
    parameters.Set(Keys::CANCELLED_ACTION, Action<>(self, &DialogBuilder::OnDialogCancelled));
    parameters.Set(Keys::CLOSED_ACTION, Action<>(self, &DialogBuilder::OnDialogClosed));
    parameters.Set(Keys::CONFIRMED_ACTION, Action<>(self, &DialogBuilder::OnDialogConfirmed));
    parameters.Set(Keys::OPENED_ACTION, Action<>(self, &DialogBuilder::OnDialogOpened));
    parameters.Set(Keys::NO_BUTTON, TextOrNone(m_CancelButtonText));
    parameters.Set(Keys::YES_BUTTON, TextOrNone(m_ConfirmButtonText));
    parameters.Set(Keys::MESSAGE, TextOrNone(m_MessageText));
    parameters.Set(Keys::SCROLLABLE_MESSAGE, TextOrNone(m_ScrollMessageText));
    parameters.Set(Keys::TITLE, TextOrNone(m_TitleText));
    parameters.Set(Keys::TEXT_SIZE_OVERRIDE, m_TextSizeOverride);
    // Comes last so that a caller's own parameter overrides the built-in one with the same key.
    for (const auto& [key, value] : m_FlowParameters) parameters.Set(key, value);
    return parameters;
}

void DialogBuilder::ShowDialog() {
    TriggerFlowAction(m_FlowAction, CreateFlowParameters());
}

void DialogBuilder::TriggerFlowAction(std::string_view action, const Table& parameters) {
    // Without an action name or a FlowManager nothing opens, and the caller is not told.
    if (action.empty() || FlowManager::IsInstanceNull()) return;
    FlowManager::Instance()->TriggerAction(action, parameters, nullptr, LoadSceneMode::Additive);
}

// The return value is the state of the connection at the time of the call. When reachable, the
// callback has already run on return; otherwise onNetworkUnreachable waits for the dialog's Closed
// event.
bool NetworkReachabilityDialog::EvaluateConnectivity(const Action<>& onNetworkReachable,
                                                     const Action<>& onNetworkUnreachable) {
    if (IsNetworkReachable()) {
        onNetworkReachable();
        return true;
    }
    ShowNetworkUnreachable(onNetworkUnreachable);
    return false;
}

bool NetworkReachabilityDialog::IsNetworkReachable() {
    return TavixInternetReachability::Instance()->IsInternetReachable();
}

void NetworkReachabilityDialog::ShowNetworkUnreachable(const Action<>& onClosed) {
    const auto dialog = DialogBuilder::Create();
    // The texts below are localization keys and not wording to display, so this flag has to be on.
    dialog->SetIsLocalized(true);
    dialog->SetConfirmButtonText("CONFIRM_BUTTON_MSG");
    dialog->SetMessageText("NO_INTERNET2_POPUP_MSG_2");
    dialog->SetTitleText("NO_INTERNET2_POPUP_MSG");
    // Confirming only triggers the CLOSE action. The caller's callback hangs on Closed instead, so
    // that it follows the closing and not the button press.
    dialog->Confirmed.Add(&NetworkReachabilityDialog::TriggerCloseFlowAction);
    dialog->Closed.Add(onClosed);
    dialog->ShowDialog();
}

void NetworkReachabilityDialog::TriggerCloseFlowAction() {
    TriggerFlowAction("CLOSE", {});
}

void NetworkReachabilityDialog::TriggerFlowAction(std::string_view action, const Table& parameters) {
    DialogBuilder::TriggerFlowAction(action, parameters);
}

}  // namespace TavixStudios::TavixUI::Views::Dialogs
