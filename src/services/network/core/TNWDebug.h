#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class CanvasLabel;
}  // namespace Engine

namespace TavixStudios::TavixNetwork {

/// The maker network's debug panel: it starts hidden, and its one live button shows the advertisement console's
/// toggle.
class TNWDebug final : public Engine::Component {
public:
    static void Describe(Engine::Fields<TNWDebug>& fields);

private:
    void Awake() override;
    void OnDestroy() override;

    Engine::Ref<Engine::GameObject> m_DebugMenu;
    Engine::Ref<Engine::Button> m_CloseMenuButton;
    Engine::Ref<Engine::Button> m_RemoveUUIDKeyChain;
    Engine::Ref<Engine::Button> m_ToggleAdvertisementHelperConsole;
    Engine::Ref<Engine::CanvasLabel> m_UUIDKeyChain;
};

}  // namespace TavixStudios::TavixNetwork
