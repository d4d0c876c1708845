/*
 * Decides which steps stand before the next screen and links them through callbacks. RunWarning
 * picks the first step from the configured action, and the closing of the message box or gate
 * picks what follows. In the base view the steps end in TriggerNextSceneFlowAction, which acts
 * once, or in quitting after a failed gate. The derived launch view delays RunWarning until the
 * country is known or the wait is over, and triggers a flow action in place of the dialog.
 */
#include "services/advertising/views/AdvertisementWarningView.h"

#include "core/web/TavixInternetReachability.h"
#include "engine/assets/Fields.h"
#include "engine/base/AppState.h"
#include "engine/device/Application.h"
#include "engine/scene/Time.h"
#include "persistence/save/SaveManager.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "services/settings/agegate/AgeGateBuilder.h"
#include "ui/flow/dialogs/DialogBuilder.h"
#include "ui/flow/screens/FlowManager.h"

using namespace Engine;

namespace Tavix::Advertisements {
namespace {

using Action = AdvertisementAdConfig::eWarningViewAction;

bool HasBirthYear() {
    // Presence is all that counts here; the saved year itself is not looked at.
    return SaveManager::Instance()->ContainsKey("BIRTHYEAR");
}

struct WarningState {
    UniqueEvent<> didPass;
};

}  // namespace

ENGINE_CLASS(AdvertisementWarningView, View);
ENGINE_CLASS(QZAdvertisementWarningView, AdvertisementWarningView);

void AdvertisementWarningView::Describe(Fields<AdvertisementWarningView>& fields) {
    fields.Optional("m_NextSceneActionKey", &AdvertisementWarningView::m_NextSceneActionKey);
    fields.Optional("m_SceneLoadingMode", &AdvertisementWarningView::m_SceneLoadingMode);
    fields.Optional("m_DialogMessageKey", &AdvertisementWarningView::m_DialogMessageKey);
}

Event<>& AdvertisementWarningView::OnDidPassAdWarningView() {
    return AppState<WarningState>().didPass;
}

void AdvertisementWarningView::OnViewOpened() {
    View::OnViewOpened();
    RunWarning();
}

void AdvertisementWarningView::RunWarning() {
    if (!AdvertisementHelper::ShouldShowAdvertisementWarning()) return TriggerNextSceneFlowAction();
    const Action action = AdvertisementHelper::GetWarningViewAction();
    switch (action) {
        case Action::AGE_GATE:
        case Action::AGE_GATE_MESSAGE_BOX:
            // The gate opens where the country calls for it and no birth year is saved. Otherwise
            // the age check decides: an underage player gets the message box, and others move on.
            // MESSAGE_BOX is passed so that closing the box leads straight to the next screen.
            if (AdvertisementHelper::IsAdvertisementMixedAudienceGateEnabledByCountry() && !HasBirthYear())
                return ShowAdvertisementAgeGate();
            if (AdvertisementHelper::IsUnderage()) return ShowAdvertisementMessageBox(Action::MESSAGE_BOX);
            return TriggerNextSceneFlowAction();
        case Action::MESSAGE_BOX:
        // The action is handed on unchanged, because OnMessageBoxClosed has to recognise
        // MESSAGE_BOX_AGE_GATE to open the gate second.
        case Action::MESSAGE_BOX_AGE_GATE: return ShowAdvertisementMessageBox(action);
        case Action::NONE: break;
    }
    TriggerNextSceneFlowAction();
}

void AdvertisementWarningView::TriggerNextSceneFlowAction() {
    // Several callbacks can end here; the exchange makes later calls do nothing, so the event and
    // the flow action are not repeated.
    if (std::exchange(m_HasMovedOn, true)) return;
    OnDidPassAdWarningView().Raise();
    FlowManager::Instance()->TriggerAction(m_NextSceneActionKey, {}, nullptr, m_SceneLoadingMode);
}

void AdvertisementWarningView::ShowAdvertisementMessageBox(WarningViewAction viewAction) {
    using TavixStudios::TavixUI::Views::Dialogs::DialogBuilder;
    const auto dialog = DialogBuilder::Create();
    dialog->SetIsLocalized(true);
    dialog->SetConfirmButtonText("CONFIRM_BUTTON_MSG");
    dialog->SetMessageText(m_DialogMessageKey);
    dialog->SetTextSizeOverride(32);
    // Moving on hangs on Closed alone. Confirming just triggers "CLOSE", so a second way forward
    // added there would compete with this one.
    dialog->Closed.Add(this, [this, viewAction] { OnMessageBoxClosed(viewAction); });
    dialog->Confirmed.Add(this, [] { FlowManager::Instance()->TriggerAction("CLOSE"); });
    dialog->ShowDialog();
}

void AdvertisementWarningView::OnMessageBoxClosed(WarningViewAction viewAction) {
    if (viewAction == Action::MESSAGE_BOX_AGE_GATE && !HasBirthYear()) return ShowAdvertisementAgeGate();
    TriggerNextSceneFlowAction();
}

void AdvertisementWarningView::ShowAdvertisementAgeGate() {
    const auto gate = AgeGateBuilder::Create();
    const ::AgeGate::eChallengeType challenge = AdvertisementHelper::GetChallengeType();
    // The mixed-audience kind only picks the mixed-audience screen, whose three-digit keypad asks the age: as a
    // kind of its own it would ask four digits there, which nobody could type.
    gate->SetChallengeType(challenge == ::AgeGate::eChallengeType::CUSTOM_MIXED_AUDIENCE_GATE
                               ? ::AgeGate::eChallengeType::AGE
                               : challenge);
    gate->SetFlowAction(AdvertisementHelper::GetFlowAction());
    gate->SetFullScreenCloseButtonEnabled(AdvertisementHelper::FullScreenCloseButtonEnabled());
    gate->SetMaxAttempts(1);
    // The HasBirthYear checks depend on a saved year: with one, RunWarning does not open the gate
    // again, and OnAgeGateSucceeded can recognise an adult.
    gate->SetSaveBirthYear(true);
    gate->SetShowResultMessage(false);
    gate->SetShowLeavingAgeGate(false);
    // The name is searched as text, so MESSAGE_BOX, AGE_GATE_MESSAGE_BOX and MESSAGE_BOX_AGE_GATE
    // all match, while AGE_GATE does not. Renaming an enum value can change the result.
    const bool asksAfterMessage =
        EnumName(AdvertisementHelper::GetWarningViewAction()).find("MESSAGE_BOX") != std::string::npos;
    // This tests the configured kind, not the one set above: a mixed-audience gate is shown as AGE
    // but keeps its title.
    if (challenge == ::AgeGate::eChallengeType::AGE && asksAfterMessage) gate->SetShowTitle(false);
    gate->Succeeded.Add(this, &AdvertisementWarningView::OnAgeGateSucceeded);
    gate->Closed.Add(this, &AdvertisementWarningView::OnAgeGateClosed);
    gate->ShowAgeGate();
}

void AdvertisementWarningView::OnAgeGateSucceeded() {
    // Without a saved year the player does not count as an adult, so under AGE_GATE_MESSAGE_BOX
    // the message box still comes.
    const bool isAdult = HasBirthYear() && !AdvertisementHelper::IsUnderage();
    if (AdvertisementHelper::GetWarningViewAction() != Action::AGE_GATE_MESSAGE_BOX || isAdult) return;
    // The message box comes first; its closing moves on, and the gate's own closing must not.
    m_IsMessageBoxDue = true;
    ShowAdvertisementMessageBox(Action::MESSAGE_BOX);
}

// Relies on OnAgeGateSucceeded having run first, since that sets the flag tested at the end.
// SUCCESS saves true and a failure saves false, while CANCELLED leaves an earlier result alone.
// For quitting, however, a cancelled gate counts like a failed one.
void AdvertisementWarningView::OnAgeGateClosed(::AgeGate::eResult result) {
    if (result != ::AgeGate::eResult::CANCELLED)
        SaveManager::Instance()->Save(PASSED_AGEGATE_KEY, result == ::AgeGate::eResult::SUCCESS);
    if (result != ::AgeGate::eResult::SUCCESS && AdvertisementHelper::ShouldExitOnAgeGateFailure()) {
        Application::Quit();
        return;
    }
    if (!m_IsMessageBoxDue) TriggerNextSceneFlowAction();
}

void QZAdvertisementWarningView::OnViewOpened() {
    // Calls View directly, because the parent's OnViewOpened would run the warning at once, before
    // the country could arrive.
    View::OnViewOpened();
    m_LoadingStartTime = Time::GameTime();
    StartRoutine(WaitForData());
}

Routine QZAdvertisementWarningView::WaitForData() {
    // Offline no country can come, so there is nothing to wait for.
    const auto isWaiting = [this] {
        // Waiting goes on while all three conditions hold. A view opened at game time 4 stops
        // waiting by about 14, and sooner if the code changes from "XX" or the connection goes.
        return AdvertisementHelper::ClientCountryCode() == NULL_COUNTRY_CODE &&
               Time::GameTime() - m_LoadingStartTime < LOAD_WAIT_TIME &&
               TavixInternetReachability::Instance()->IsInternetReachable();
    };
    // The condition is tested after the wait, so at least one frame ends before the warning runs,
    // even when the country is already known.
    do {
        co_await WaitForEndOfFrame();
    } while (isWaiting());
    RunWarning();
}

void QZAdvertisementWarningView::ShowAdvertisementMessageBox(WarningViewAction) {
    // No dialog is created, so OnMessageBoxClosed does not follow and this view does not move on
    // by itself from here. The action passed in makes no difference.
    FlowManager::Instance()->TriggerAction("GO_TO_START_AD_LEGAL_MESSAGE");
}

}  // namespace Tavix::Advertisements
