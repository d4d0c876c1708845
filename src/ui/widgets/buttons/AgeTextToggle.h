#pragma once

#include "engine/scene/Component.h"

class LocalizedText;

/// Shows an object only to children, and gives older players another wording.
class AgeTextToggle final : public Engine::Component {
public:
    static void Describe(Engine::Fields<AgeTextToggle>& fields);

    AgeTextToggle() : Component(Passive{}) {}

    void Toggle(bool isUnderage);

private:
    Engine::Ref<Engine::GameObject> m_ToggleObject;
    Engine::Ref<LocalizedText> m_ToggleText;
    std::string m_OverageKeySuffix = "_14UP";
    std::optional<std::string> m_AuthoredKey;
};
