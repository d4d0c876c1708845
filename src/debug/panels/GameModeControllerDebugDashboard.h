/*
 * Declares the panel that forces a game mode, holding references to the run's context and the
 * controls next to the two choices made so far. SetupUI attaches the handlers that change those
 * choices, ForceState reads them, and ClearUI detaches the handlers but leaves the choices as they
 * are.
 */
#pragma once

#include "debug/dashboard/DebugDashboard.h"
#include "game/run/modes/GameModeIds.h"

namespace Engine {
class Button;
class Dropdown;
class Toggle;
}  // namespace Engine
class GameModeContext;
class GameModeController;

/// The run's modes: forces a chosen mode in a chosen biome at once.
class GameModeControllerDebugDashboard final : public SubDashboard {
public:
    static void Describe(Engine::Fields<GameModeControllerDebugDashboard>& fields);

    void SetupUI() override;
    void ClearUI() override;
    void ForceState();

private:
    Engine::Ref<GameModeController> m_GameModeController;
    Engine::Ref<GameModeContext> m_GameModeContext;
    Engine::Ref<Engine::Dropdown> m_StateDropdown;
    Engine::Ref<Engine::Dropdown> m_BiomeDropdown;
    Engine::Ref<Engine::Button> m_ForceStateButton;
    Engine::Ref<Engine::Toggle> m_LoopStateToggle;
    Engine::Ref<Engine::Toggle> m_SpawnBossToggle;
    // This value and the biome below are what ForceState applies until a dropdown handler has
    // stored something else.
    eGameModeStateId m_SelectedState = eGameModeStateId::STARTING_STATE;
    eBiomeId m_SelectedBiome = eBiomeId::NONE;
};
