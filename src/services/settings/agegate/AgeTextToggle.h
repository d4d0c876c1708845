#pragma once

#include "engine/scene/Component.h"

class LocalizedText;

/// Shows an object only to children, and gives older players another wording.
class AgeTextToggle final : public Engine::Component {
public:
    static void Describe(Engine::Fields<AgeTextToggle>& fields);

    static constexpr std::string_view DEFAULT_OVERAGE_STRING_SUFFIX = "_14UP";

    AgeTextToggle() : Component(Passive{}) {}

    /// Toggles for the player's age as the advertisement rules judge it.
    void Refresh();
    void Toggle(bool isUnderage);

private:
    void Awake() override { Refresh(); }

    Engine::Ref<Engine::GameObject> m_ToggleObject;
    Engine::Ref<LocalizedText> m_ToggleText;
    std::string m_OverageKeySuffix{DEFAULT_OVERAGE_STRING_SUFFIX};
    std::optional<std::string> m_AuthoredKey;
};
