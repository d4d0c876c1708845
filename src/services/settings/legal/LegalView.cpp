/*
 * Shows the legal notice when it is due and then moves the flow on to the next action.
 * OnViewOpened either passes straight on or shows a dialog, whose Closed and Confirmed events lead
 * back to OnClose.
 */
#include "services/settings/legal/LegalView.h"

#include "services/settings/legal/LegalPopupConfiguration.h"
#include "services/settings/legal/LegalPromptView.h"
#include "services/settings/legal/LegalRequirementsManager.h"
#include "telemetry/front/TavixTelemetry.h"
#include "ui/flow/dialogs/DialogBuilder.h"
#include "ui/flow/screens/FlowManager.h"

namespace Tavix::LegalRequirements::Popup {

using namespace Engine;
using TavixStudios::TavixUI::Views::Dialogs::DialogBuilder;

ENGINE_CLASS(LegalView, View);

void LegalView::Describe(Fields<LegalView>& fields) {}

void LegalView::OnViewOpened() {
    View::OnViewOpened();
    const Ref<LegalPopupConfiguration> config = LegalRequirementsInitializer::Configuration();
    if (config) config->Load();
    // Must be set before the check below, since OnClose uses it at once when no notice is due.
    m_ActionKey = GetParameter(NEXT_ACTION).ToString();
    // ShouldShowPopup is true only when a configuration exists, which is why config is used below
    // without a null check.
    if (!LegalRequirementsManager::ShouldShowPopup()) return OnClose();

    const auto dialog = DialogBuilder::Create();
    dialog->SetFlowAction(std::string(PROMPT_FLOW_ACTION));
    dialog->SetIsLocalized(true);
    dialog->SetTitleText(config->TitleKey());
    dialog->SetMessageText(config->MessageKey());
    // The notice is confirmed, so its one button needs a word.
    dialog->SetConfirmButtonText("CONFIRM_BUTTON_MSG");
    dialog->SetIsCloseButtonActive(config->ShowCloseButton());
    dialog->FlowParameters().Set(LegalPromptView::LEGAL_CONFIG, config);
    dialog->Closed.Add(this, &LegalView::OnClose);
    dialog->Confirmed.Add(this, &LegalView::OnConfirmed);
    LegalPopupTelemetry::LogEvent(LegalPopupTelemetry::Events::POPUP_SHOWN);
    dialog->ShowDialog();
}

// Confirming runs this twice, once more as the dialog closes; the flow's rules for a busy flow decide.
void LegalView::OnClose() {
    FlowManager::Instance()->TriggerAction(m_ActionKey, {}, nullptr, LoadSceneMode::Additive);
}

void LegalView::OnConfirmed() {
    // Saved only on confirming, so a notice closed in another way still counts as new the next
    // time.
    LegalRequirementsManager::SaveLastShown();
    OnClose();
}

void LegalPopupTelemetry::LogEvent(std::string_view name, const Table& properties) {
    TavixTelemetry::LogEvent(std::string(name), properties);
}

}  // namespace Tavix::LegalRequirements::Popup
