/*
 * Registers a scene object with the native application plugin, answers microphone calls with an
 * error and a neutral result, and passes listeners' requests on to the screen flow. The screen
 * flow is reached through two function pointers that SetScreens stores in one shared place, so
 * this code needs no link to the screens themselves.
 */
#include "platform/native/NativeFronts.h"

#include "core/logging/Detavix.h"
#include "engine/audio/AudioClip.h"
#include "engine/device/NativeBridge.h"
#include "engine/scene/GameObject.h"

namespace Tavix::NativeUtilities {

ENGINE_CLASS(iPhoneX, Engine::Component);

namespace {

void MissingMicrophone() {
    Detavix::LogError("Missing REQUIRES_MICROPHONE define for TavixMicrophone");
}

// Built on first use, so SetScreens also works when it is called from another file's static
// initialization.
NativeListener::Screens& GivenScreens() {
    static NativeListener::Screens screens;
    return screens;
}

}  // namespace

void NativeApp::SetListener(const Engine::Component& component) {
    Engine::NativeBridge::Call(JAVA_CLASS, "RegisterCallback", {component.GetGameObject()->Name()});
}

std::vector<std::string> TavixMicrophone::devices() {
    MissingMicrophone();
    // One empty name, not an empty list: the result has size 1.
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
    // Both outputs are written, so a caller's uninitialized variables get values.
    minFreq = 0;
    maxFreq = 1;
}

void NativeListener::SetScreens(Screens screens) {
    GivenScreens() = screens;
}

void NativeListener::TriggerFlowAction(std::string_view action, const Engine::Table& parameters) {
    // Each pointer is checked on its own, so either may be given without the other.
    if (GivenScreens().triggerFlowAction) GivenScreens().triggerFlowAction(action, parameters);
}

void NativeListener::BuildDialogBox(std::string_view confirmationButtonText, std::string_view message) {
    if (GivenScreens().buildDialogBox) GivenScreens().buildDialogBox(confirmationButtonText, message);
}

}  // namespace Tavix::NativeUtilities
