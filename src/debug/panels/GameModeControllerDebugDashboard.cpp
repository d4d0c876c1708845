/*
 * Lets a tester pick a mode and a biome from two dropdowns and apply both with one button. The
 * dropdown handlers store only the choice, and nothing in the run changes until ForceState writes
 * it to the game mode context. Options are made from the enums' names and parsed back on
 * selection, so a new enum value that has a name needs no change here.
 */
#include "debug/panels/GameModeControllerDebugDashboard.h"

#include "debug/dashboard/DebugDashboardUtility.h"
#include "engine/canvas/Controls.h"
#include "game/run/modes/GameModeContext.h"
#include "game/run/modes/GameModeController.h"

using namespace Engine;

ENGINE_CLASS(GameModeControllerDebugDashboard, SubDashboard);

void GameModeControllerDebugDashboard::Describe(Fields<GameModeControllerDebugDashboard>& fields) {
    using Self = GameModeControllerDebugDashboard;
    fields.Optional("m_GameModeController", &Self::m_GameModeController);
    fields.Optional("m_GameModeContext", &Self::m_GameModeContext);
    fields.Optional("m_StateDropdown", &Self::m_StateDropdown);
    fields.Optional("m_BiomeDropdown", &Self::m_BiomeDropdown);
    fields.Optional("m_ForceStateButton", &Self::m_ForceStateButton);
    fields.Optional("m_LoopStateToggle", &Self::m_LoopStateToggle);
    fields.Optional("m_SpawnBossToggle", &Self::m_SpawnBossToggle);
}

void GameModeControllerDebugDashboard::SetupUI() {
    const std::vector<std::string> states = EnumNames<eGameModeStateId>();
    if (!states.empty()) {
        // The handler outlives this call, so it holds its own copy of the names. The index it gets
        // must refer to the same order that was loaded, and at() throws if it is out of range.
        DebugDashboardUtility::LoadDropdown(
            m_StateDropdown, states, states.front(),
            {this, [this, states](int index) { m_SelectedState = ParseEnum<eGameModeStateId>(states.at(index)); }});
    }
    const std::vector<std::string> biomes = EnumNames<eBiomeId>();
    if (!biomes.empty()) {
        DebugDashboardUtility::LoadDropdown(
            m_BiomeDropdown, biomes, biomes.front(),
            {this, [this, biomes](int index) { m_SelectedBiome = ParseEnum<eBiomeId>(biomes.at(index)); }});
    }
    if (m_ForceStateButton) m_ForceStateButton->Click.Add(this, &GameModeControllerDebugDashboard::ForceState);
}

void GameModeControllerDebugDashboard::ForceState() {
    if (!m_GameModeContext) return;
    // The old biome has to be saved before the next line overwrites it. Going from biome A with B
    // selected leaves A as previous and B as current. Both are set before the state, so whatever
    // reacts to the state change already reads the new biome.
    m_GameModeContext->SetPreviousBiome(m_GameModeContext->CurrentBiome());
    m_GameModeContext->SetCurrentBiome(m_SelectedBiome);
    // The qualified call picks the base class's SetCurrentState, even if GameModeContext has one
    // of its own. That one takes the state by name, hence the conversion from the enum.
    m_GameModeContext->Context::SetCurrentState(TypeSafeEnum(EnumName(m_SelectedState)));
}

void GameModeControllerDebugDashboard::ClearUI() {
    DebugDashboardUtility::ClearDropdown(m_StateDropdown, true);
    DebugDashboardUtility::ClearDropdown(m_BiomeDropdown, true);
    if (m_ForceStateButton) m_ForceStateButton->Click.RemoveAll(this);
    for (const Ref<Toggle>& toggle : {m_LoopStateToggle, m_SpawnBossToggle}) {
        if (!toggle) continue;
        toggle->SetInteractable(false);
        // Unlike RemoveAll(this) above, this call names no owner.
        toggle->ValueChanged.Clear();
    }
}
