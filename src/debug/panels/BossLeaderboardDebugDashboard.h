#pragma once

#include "debug/dashboard/DebugDashboard.h"

namespace Engine {
class Button;
class Dropdown;
}  // namespace Engine
namespace TavixStudios::Velkar::BossLeaderboard {
class BossLeaderboardSequencer;
}

/// The boss list's panel: counts the next boss as beaten and shows the list again.
class BossLeaderboardDebugDashboard final : public SubDashboard {
public:
    static void Describe(Engine::Fields<BossLeaderboardDebugDashboard>& fields);

    void SetupUI() override;
    void ClearUI() override;
    void DefeatNextBoss();
    void DefeatAllBosses() {}
    void SetBossIndex() {}

private:
    Engine::Ref<TavixStudios::Velkar::BossLeaderboard::BossLeaderboardSequencer> m_Sequencer;
    Engine::Ref<Engine::Button> m_DefeatNextBoss;
    Engine::Ref<Engine::Button> m_DefeatAll;
    Engine::Ref<Engine::Dropdown> m_BossIndexDropdown;
    Engine::Ref<Engine::Button> m_SetBoss;
};
