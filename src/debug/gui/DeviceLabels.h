#pragma once

#include <string>

#include "engine/scene/Component.h"

class BoundedText;
namespace TavixStudios::TavixUI {
class TXUIText;
}
class UIButton;

/// A line that tells testers they hold one of the studio's own devices; elsewhere its object is switched off.
class InternalDeviceText final : public Engine::Component {
public:
    InternalDeviceText() : Component(Passive{}) {}
    static void Describe(Engine::Fields<InternalDeviceText>& fields);

    static std::string GetDeviceInfo();
    static bool IsInternalDevice();
    static bool IsDeviceAuthenticated() { return false; }

private:
    void Awake() override;

    Engine::Ref<TavixStudios::TavixUI::TXUIText> m_Text;
};

/// The god-mode button. There is no god mode to switch, so it always reads "OFF".
class GodModeDebug final : public Engine::Component {
public:
    GodModeDebug() : Component(Passive{}) {}
    static void Describe(Engine::Fields<GodModeDebug>& fields);

    void ToggleGodMode() { UpdateVisual(); }
    void UpdateVisual();

private:
    void Awake() override;

    Engine::Ref<UIButton> m_Button;
    Engine::Ref<BoundedText> m_Text;
};

/// The god-mode marker, which removes its object as it wakes.
class GodModeDisplay final : public Engine::Component {
public:
    GodModeDisplay() : Component(Passive{}) {}
    static void Describe(Engine::Fields<GodModeDisplay>& fields);

    void UpdateState();

private:
    void Awake() override { UpdateState(); }

    Engine::Ref<Engine::Component> m_Visual;
};
