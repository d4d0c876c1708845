/*
 * Shows the store-independent rating question and carries a yes through to the store page. Show
 * wires the dialog's button to OnConfirmButtonPressed, which goes to RateApp directly or by way of
 * the age gate. RateApp leaves the rating to the manager and then closes the view.
 */
#include "services/settings/rating/RateThisAppDialogBuilder.h"

#include "services/settings/agegate/AgeGateBuilder.h"
#include "services/settings/rating/RateThisAppManager.h"
#include "ui/flow/dialogs/DialogBuilder.h"
#include "ui/flow/screens/FlowManager.h"

using namespace Engine;
using TavixStudios::TavixUI::Views::Dialogs::DialogBuilder;

void RateThisAppDialogBuilder::Show() {
    const auto dialog = DialogBuilder::Create();
    dialog->SetTitleText("RATE_APP_BTN");
    dialog->SetMessageText("RATE_THIS_APP_MSG");
    dialog->SetConfirmButtonText("RATE_THIS_APP_YES");
    dialog->SetIsLocalized(true);
    dialog->SetIsInternetEnabled(true);
    // The settings are copied into the handler because the builder may be a local variable, as in
    // ShowPrompt, and gone when the button is pressed.
    dialog->Confirmed.Add(dialog, [useAgeGate = m_UseAgeGate, attempts = m_MaxAgeGateAttempts] {
        OnConfirmButtonPressed(useAgeGate, attempts);
    });
    // The dialog's closing reaches whoever listened to this builder.
    dialog->Closed.Add(dialog, [closed = Closed] { closed(); });
    dialog->ShowDialog();
}

void RateThisAppDialogBuilder::OnConfirmButtonPressed(bool useAgeGate, int maxAttempts) {
    if (!useAgeGate) return RateApp();
    // Failing the gate only closes the view, so the app is not marked as rated and the question
    // can come again.
    ShowAgeGate(maxAttempts, &RateThisAppDialogBuilder::CloseView, &RateThisAppDialogBuilder::RateApp);
}

void RateThisAppDialogBuilder::ShowAgeGate(int maxAttempts, const Action<>& onFailed, const Action<>& onSucceeded) {
    const auto gate = AgeGateBuilder::Create();
    gate->SetMaxAttempts(maxAttempts);
    // Both outcomes are connected before the gate is shown.
    gate->Failed.Add(onFailed);
    gate->Succeeded.Add(onSucceeded);
    gate->ShowAgeGate();
}

void RateThisAppDialogBuilder::RateApp() {
    if (RateThisAppManager::IsInstanceNull()) return;
    RateThisAppManager::Instance()->HandleRateItPressed();
    CloseView();
}

void RateThisAppDialogBuilder::CloseView() {
    if (!FlowManager::IsInstanceNull()) FlowManager::Instance()->TriggerAction("CLOSE");
}
