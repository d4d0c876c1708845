/*
 * Builds the parameters for common popups and triggers the flow actions that open them, so callers
 * supply little more than text and a key. The notice about a missing connection goes to a native
 * popup instead and triggers no flow action. Whether a change of screen began is not passed back
 * to the caller.
 */
#include "ui/flow/screens/FlowManagerUtility.h"

#include "platform/native/Utils.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/View.h"
#include "ui/flow/text/LocalizedTextUtility.h"

using namespace Engine;
using Tavix::UIComponents::LocalizedTextUtility;

void FlowManagerUtility::ShowMessageBox(std::string_view message, const Table& parameters) {
    Table all;
    all.Set(MESSAGE_BOX_TEXT_KEY, message);
    // The message is set first and TryAdd keeps a key that is already there, so a caller's own
    // entry under the text key cannot replace it.
    for (const auto& [key, value] : parameters) all.TryAdd(key, value);
    FlowManager::Instance()->TriggerAction(MESSAGE_BOX_POPUP_KEY, all);
}

void FlowManagerUtility::ShowYesNoMessageBox(std::string_view message, std::string_view actionKey) {
    Table parameters;
    ShowYesNoMessageBox(message, actionKey, parameters);
}

// Writes into the caller's table: the text, title and button entries are overwritten, and other
// entries go along to the view.
void FlowManagerUtility::ShowYesNoMessageBox(std::string_view message, std::string_view actionKey, Table& parameters) {
    parameters.Set(YES_NO_MESSAGE_BOX_TEXT_KEY, message);
    parameters.Set(TITLE_MESSAGE_BOX_KEY, "");
    parameters.Set(YES_BUTTON_KEY, "Yes");
    parameters.Set(NO_BUTTON_KEY, "No");
    FlowManager::Instance()->TriggerAction(actionKey, parameters);
}

void FlowManagerUtility::ShowResetPopup() {
    ShowYesNoMessageBox(LocalizedTextUtility::GetLocalizedText(RESET_GAME_MSG_KEY, ""), RESET_POPUP_KEY);
}

void FlowManagerUtility::ShowNoWifiPopup() {
    ShowNativePopup(NO_INTERNET_POPUP_TITLE_KEY, NO_INTERNET_POPUP_MSG_KEY);
}

void FlowManagerUtility::ShowNativePopup(std::string_view titleKey, std::string_view messageKey,
                                         std::string_view buttonKey) {
    const auto text = [](std::string_view key) { return LocalizedTextUtility::GetLocalizedText(key, ""); };
    std::string title = text(titleKey);
    std::string message = text(messageKey);
    // The lookup falls back to an empty string, so a missing translation shows the key itself.
    if (title.empty()) title = titleKey;
    if (message.empty()) message = messageKey;
    Tavix::NativeUtilities::Utils::ShowNativePopup(title, message, text(buttonKey), {}, nullptr, true);
}

void FlowManagerUtility::ReturnToCharacterSelect() {
    // A handler that stayed set would keep the back key from its default action on the next
    // screen.
    FlowManager::Instance()->SetOnBackButtonPressed(nullptr);
    FlowManager::Instance()->TriggerAction(GO_TO_CHARACTER_SELECT);
}

std::string FlowManagerUtility::CurrentViewName() {
    if (FlowManager::IsInstanceNull()) return {};
    const Ref<View> view = FlowManager::Instance()->CurrentView();
    return view ? view->Name() : std::string();
}
