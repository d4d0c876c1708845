/*
 * Hides the debug menu at startup and lets one button reveal the toggle of the advertisement
 * console. The click handler is added in Awake and removed in OnDestroy, both under this component
 * as its owner.
 */
#include "services/network/core/TNWDebug.h"

#include "engine/canvas/CanvasLabel.h"
#include "engine/canvas/Controls.h"
#include "services/advertising/module/AdvertisementConsole.h"

namespace TavixStudios::TavixNetwork {

ENGINE_CLASS(TNWDebug, Engine::Component);

void TNWDebug::Describe(Engine::Fields<TNWDebug>& fields) {
    fields.Optional("m_DebugMenu", &TNWDebug::m_DebugMenu);
    // The other controls are laid out in the panel, and nothing here answers them.
    fields.Optional("m_CloseMenuButton", &TNWDebug::m_CloseMenuButton);
    fields.Optional("m_RemoveUUIDKeyChain", &TNWDebug::m_RemoveUUIDKeyChain);
    fields.Optional("m_ToggleAdvertisementHelperConsole", &TNWDebug::m_ToggleAdvertisementHelperConsole);
    fields.Optional("m_UUIDKeyChain", &TNWDebug::m_UUIDKeyChain);
}

void TNWDebug::Awake() {
    if (m_DebugMenu) m_DebugMenu->SetActive(false);
    // The field is optional, so a panel without this button still works.
    if (m_ToggleAdvertisementHelperConsole)
        m_ToggleAdvertisementHelperConsole->Click.Add(
            this, [] { Tavix::Advertisements::AdvertisementConsole::SetToggleButtonVisibility(true); });
}

void TNWDebug::OnDestroy() {
    // The button may outlive this component, so its handler is taken off here.
    if (m_ToggleAdvertisementHelperConsole) m_ToggleAdvertisementHelperConsole->Click.RemoveAll(this);
}

}  // namespace TavixStudios::TavixNetwork
