#pragma once

#include "engine/scene/Component.h"

/// Hero select's stats of the chosen hero, with buttons that unlock, upgrade or evolve it, while the debug overlays
/// are on.
class CharacterSelectDebugGUI final : public Engine::Component {
public:
    CharacterSelectDebugGUI() : Component(Passive{}) {}
    static void Describe(Engine::Fields<CharacterSelectDebugGUI>&) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void DrawPass();
};
