/*
 * Puts a button in the bottom left corner that clears the cloud storage and then asks the player
 * to close the application. The draw pass is subscribed only between OnEnable and OnDisable, and a
 * press leads from DrawPass through ResetCloudAccount to a message box. The other classes
 * registered here have no behaviour of their own.
 */
#include "debug/gui/CloudStorageDebug.h"

#include <imgui.h>

#include "core/logging/DisplayDebugButtons.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/ImmediateGui.h"
#include "engine/device/Screen.h"
#include "persistence/save/SaveManager.h"
#include "ui/flow/dialogs/DialogBuilder.h"

using namespace Engine;
using TavixStudios::TavixUI::Views::Dialogs::DialogBuilder;

ENGINE_CLASS(TNCloudStorageDebugButtons, Engine::Component);
ENGINE_CLASS(CloudStorageDebugButtons, Engine::Component);
ENGINE_CLASS(TelemetryConsole, Engine::Component);
ENGINE_CLASS(ToggleTelemetryConsoleButton, Engine::Component);
ENGINE_CLASS(GUITelemetryTest, Engine::Component);

void TNCloudStorageDebugButtons::Describe(Fields<TNCloudStorageDebugButtons>& fields) {
    fields.Optional("m_ShowOnProdBuild", &TNCloudStorageDebugButtons::m_ShowOnProdBuild);
}

void TNCloudStorageDebugButtons::Awake() {
    // Measured once: on a screen 1920 high the top edge is at 1870, so the 50 high button ends at
    // the bottom. A later change of screen size does not move it.
    m_ButtonRect = {0, float(Screen::Height()) - BUTTON_HEIGHT, BUTTON_WIDTH, BUTTON_HEIGHT};
}

void TNCloudStorageDebugButtons::OnEnable() {
    ImmediateGui::Frame().Add(this, &TNCloudStorageDebugButtons::DrawPass);
}

void TNCloudStorageDebugButtons::OnDisable() {
    ImmediateGui::Frame().Remove(this, &TNCloudStorageDebugButtons::DrawPass);
}

void TNCloudStorageDebugButtons::DrawPass() {
    // No build type is tested here: with the flag at its default of false, the button is hidden in
    // every build.
    if (!m_ShowOnProdBuild || !DisplayDebugButtons::DisplayDebugButton()) return;
    // The rectangle counts from the top, as the pass does.
    ImGui::SetNextWindowPos({m_ButtonRect.x, m_ButtonRect.y});
    ImGui::SetNextWindowSize({m_ButtonRect.width, m_ButtonRect.height});
    // Without padding, the button fills the window, which has the same size.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                       ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings;
    // The press is only noted inside the window and acted on after End and PopStyleVar, so ImGui's
    // window and style stacks are balanced before the dialog is made.
    bool pressed = false;
    if (ImGui::Begin("Cloud account", nullptr, flags))
        pressed = ImGui::Button("Reset Cloud Account", {m_ButtonRect.width, m_ButtonRect.height});
    ImGui::End();
    ImGui::PopStyleVar();
    if (pressed) ResetCloudAccount();
}

void TNCloudStorageDebugButtons::ResetCloudAccount() {
    SaveManager::Instance()->DebugClearCloudStorage();
    // Both texts are literal English, hence false for localized.
    ShowMessageBox("Please close the application Immediately", "Cloud Account Reset", false);
}

void TNCloudStorageDebugButtons::ShowMessageBox(const std::string& message, const std::string& title,
                                                bool isLocalized) {
    const auto dialog = DialogBuilder::Create();
    dialog->SetIsLocalized(isLocalized);
    dialog->SetConfirmButtonText("OK");
    dialog->SetTitleText(title);
    dialog->SetMessageText(message);
    // Confirming and cancelling trigger the same action, so either answer closes the box. The
    // lambda captures nothing and so holds no reference to the dialog.
    const auto close = [] { DialogBuilder::TriggerFlowAction(CLOSE_ACTION, {}); };
    dialog->Confirmed.Add(close);
    dialog->Cancelled.Add(close);
    dialog->ShowDialog();
}
