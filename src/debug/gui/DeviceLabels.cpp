/*
 * Small labels for test builds: a notice for internal devices, a god-mode button whose text is
 * fixed, and a marker that destroys its own object. Each does its work in Awake, with its
 * references optional.
 */
#include "debug/gui/DeviceLabels.h"

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"
#include "platform/device/Device.h"
#include "ui/flow/toolkit/TXUIText.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;

ENGINE_CLASS(InternalDeviceText, Engine::Component);
ENGINE_CLASS(GodModeDebug, Engine::Component);
ENGINE_CLASS(GodModeDisplay, Engine::Component);

void InternalDeviceText::Describe(Fields<InternalDeviceText>& fields) {
    fields.Optional("m_Text", &InternalDeviceText::m_Text);
}

std::string InternalDeviceText::GetDeviceInfo() {
    // The empty string doubles as the signal on which Awake switches the object off.
    return IsInternalDevice() ? "This is an internal device" : "";
}

bool InternalDeviceText::IsInternalDevice() {
    return Tavix::Hardware::Device::IsInternal();
}

void InternalDeviceText::Awake() {
    // Without a label the object keeps its active state, whatever the device.
    if (!m_Text) return;
    const std::string info = GetDeviceInfo();
    m_Text->SetText(info);
    if (info.empty()) GetGameObject()->SetActive(false);
}

void GodModeDebug::Describe(Fields<GodModeDebug>& fields) {
    fields.Optional("m_Button", &GodModeDebug::m_Button);
    fields.Optional("m_Text", &GodModeDebug::m_Text);
}

void GodModeDebug::Awake() {
    // A press runs ToggleGodMode, which only writes the same text again through UpdateVisual.
    if (m_Button) m_Button->ButtonFiredResponse.Add(this, &GodModeDebug::ToggleGodMode);
    UpdateVisual();
}

void GodModeDebug::UpdateVisual() {
    if (m_Text) m_Text->UpdateText("OFF");
}

void GodModeDisplay::Describe(Fields<GodModeDisplay>& fields) {
    fields.Optional("m_Visual", &GodModeDisplay::m_Visual);
}

void GodModeDisplay::UpdateState() {
    Destroy(GetGameObject());
}
