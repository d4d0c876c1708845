#include "platform/native/NativeFronts.h"

#include "core/logging/Detavix.h"
#include "engine/audio/AudioClip.h"
#include "engine/device/NativeBridge.h"
#include "engine/scene/GameObject.h"
#include "ui/flow/dialogs/DialogBuilder.h"
#include "ui/flow/screens/FlowManager.h"

namespace Tavix::NativeUtilities {

ENGINE_CLASS(iPhoneX, Engine::Component);

namespace {

void MissingMicrophone() {
    Detavix::LogError("Missing REQUIRES_MICROPHONE define for TavixMicrophone");
}

}  // namespace

void NativeApp::SetListener(const Engine::Component& component) {
    Engine::NativeBridge::Call(JAVA_CLASS, "RegisterCallback", {component.GetGameObject()->Name()});
}

std::vector<std::string> TavixMicrophone::devices() {
    MissingMicrophone();
    return {std::string()};
}

Engine::Ref<Engine::AudioClip> TavixMicrophone::Start(const std::string&, bool, int, int) {
    MissingMicrophone();
    return nullptr;
}

void TavixMicrophone::End(const std::string&) {
    MissingMicrophone();
}

bool TavixMicrophone::IsRecording(const std::string&) {
    MissingMicrophone();
    return false;
}

int TavixMicrophone::GetPosition(const std::string&) {
    MissingMicrophone();
    return -1;
}

void TavixMicrophone::GetDeviceCaps(const std::string&, int& minFreq, int& maxFreq) {
    MissingMicrophone();
    minFreq = 0;
    maxFreq = 1;
}

void NativeListener::TriggerFlowAction(std::string_view action, const Engine::Table& parameters) {
    FlowManager::Instance()->TriggerAction(action, parameters);
}

void NativeListener::BuildDialogBox(std::string_view confirmationButtonText, std::string_view message) {
    using TavixStudios::TavixUI::Views::Dialogs::DialogBuilder;
    const auto dialog = DialogBuilder::Create();
    dialog->SetIsLocalized(true);
    dialog->SetMessageText(std::string(message));
    dialog->SetConfirmButtonText(std::string(confirmationButtonText));
    dialog->Confirmed.Add([] { FlowManager::Instance()->TriggerAction("CLOSE"); });
    dialog->ShowDialog();
}

}  // namespace Tavix::NativeUtilities
