#pragma once

#include "debug/dashboard/DebugDashboard.h"

namespace Engine {
class Button;
class Dropdown;
}  // namespace Engine

/// The flying bosses' panel. Their patterns are not listed yet, so it offers nothing to force.
class BossDebugDashboard final : public SubDashboard {
public:
    static void Describe(Engine::Fields<BossDebugDashboard>& fields);

    void SetupUI() override {}
    void ClearUI() override;
    void OnPatternSelected(int index);
    void ForcePattern() {}

private:
    Engine::Ref<Engine::Dropdown> m_PatternDropdown;
    std::string m_SelectedPattern;
    Engine::Ref<Engine::Button> m_ForcePatternButton;
    Engine::Ref<Engine::GameObject> m_CurrentFlyingBoss;
};
