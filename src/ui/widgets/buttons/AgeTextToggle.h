#pragma once

#include "engine/scene/Component.h"

class LocalizedText;

/// Shows an object only to children, and gives older players another wording.
class AgeTextToggle final : public Engine::Component {
public:
    static void Describe(Engine::Fields<AgeTextToggle>& fields);

    AgeTextToggle() : Component(Passive{}) {}

    /// Toggles for the player's age as the advertisement rules judge it.
    void Refresh();
    void Toggle(bool isUnderage);

private:
    void Awake() override { Refresh(); }

    Engine::Ref<Engine::GameObject> m_ToggleObject;
    Engine::Ref<LocalizedText> m_ToggleText;
    std::string m_OverageKeySuffix = "_14UP";
    std::optional<std::string> m_AuthoredKey;
};
