/*
 * Wires a panel of run cheats to its buttons and shows the car's base speed. SetupUI builds one
 * table of button and handler pairs, and Bind walks that same table both to attach and to detach,
 * so a button left out of the table gets neither. Score cheats leave as events through the
 * dispatcher, while speed cheats write straight to the car's progression, from which Update reads
 * the label's text. Fields are optional, so controls and the progression are tested before use.
 */
#include "debug/panels/CheatDebugDashboard.h"

#include <filesystem>

#include <fmt/format.h>

#include "core/events/GameEventDispatcher.h"
#include "core/logging/Detavix.h"
#include "engine/assets/Preferences.h"
#include "engine/canvas/CanvasLabel.h"
#include "engine/canvas/Controls.h"
#include "engine/device/Application.h"
#include "game/enemies/ladder/BossData.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/run/progress/CarProgression.h"
#include "game/run/score/ScoreEvent.h"

using namespace Engine;
using namespace TavixStudios::Velkar::GameEvents;

ENGINE_CLASS(CheatDebugDashboard, SubDashboard);

void CheatDebugDashboard::Describe(Fields<CheatDebugDashboard>& fields) {
    fields.Optional("m_IncrementScore1X", &CheatDebugDashboard::m_IncrementScore1X);
    fields.Optional("m_IncrementScore10X", &CheatDebugDashboard::m_IncrementScore10X);
    fields.Optional("m_IncrementScore1000X", &CheatDebugDashboard::m_IncrementScore1000X);
    fields.Optional("m_IncrementScoreToBoss", &CheatDebugDashboard::m_IncrementScoreToBoss);
    fields.Optional("m_SkipFTUX", &CheatDebugDashboard::m_SkipFTUX);
    fields.Optional("m_RevertFTUX", &CheatDebugDashboard::m_RevertFTUX);
    fields.Optional("m_CarProgression", &CheatDebugDashboard::m_CarProgression);
    fields.Optional("m_SpeedTypeToggle", &CheatDebugDashboard::m_SpeedTypeToggle);
    fields.Optional("m_Speed", &CheatDebugDashboard::m_Speed);
    fields.Optional("m_GoFaster", &CheatDebugDashboard::m_GoFaster);
    fields.Optional("m_GoSlower", &CheatDebugDashboard::m_GoSlower);
}

void CheatDebugDashboard::SetupUI() {
    // Detaches what an earlier SetupUI attached while the old table still lists those buttons.
    // Without this, a second setup would leave two handlers on a button and one click would count
    // twice. On the first call the table is empty and nothing happens.
    Bind(false);
    m_Bindings = {
        {m_IncrementScore1X, {this, [] { IncrementScore(1); }}},
        {m_IncrementScore10X, {this, [] { IncrementScore(10); }}},
        {m_IncrementScore1000X, {this, [] { IncrementScore(1000); }}},
        {m_IncrementScoreToBoss, {this, &CheatDebugDashboard::IncrementScoreToBoss}},
        {m_SkipFTUX, {this, &CheatDebugDashboard::SkipFTUX}},
        {m_RevertFTUX, {this, [] { ClearAllPlayerData(); }}},
        {m_GoFaster, {this, [this] { ChangeSpeed(1); }}},
        {m_GoSlower, {this, [this] { ChangeSpeed(-1); }}},
    };
    Bind(true);
    if (m_SpeedTypeToggle) m_SpeedTypeToggle->SetInteractable(false);
}

void CheatDebugDashboard::ClearUI() {
    Bind(false);
    m_Bindings.clear();
}

void CheatDebugDashboard::Bind(bool bind) {
    for (const Binding& binding : m_Bindings) {
        if (!binding.button) continue;
        if (bind) {
            binding.button->Click.Add(binding.handler);
        } else {
            // Removal goes by owner, which is why the table passes this even with lambdas that
            // capture nothing.
            binding.button->Click.RemoveAll(this);
        }
    }
}

void CheatDebugDashboard::IncrementScore(int amount) {
    GameEventDispatcher::DispatchEvent(ScoreEvent(eScoreType::DISTANCE, float(amount)));
}

void CheatDebugDashboard::IncrementScoreToBoss() {
    // The amount is the boss's own points value, so a boss worth 500 sends a distance event of
    // 500. With no active boss nothing is sent.
    if (const auto boss = BossDataManager::Instance()->GetActiveBoss()) IncrementScore(boss->Points());
}

void CheatDebugDashboard::SkipFTUX() {
    TavixStudios::Velkar::FTUX::FTUXManager::Instance()->SkipFTUX();
}

void CheatDebugDashboard::ClearAllPlayerData() {
    Preferences::DeleteAll();
    namespace fs = std::filesystem;
    const fs::path folder = Application::PersistentDataPath();
    // The overloads that take an error code report a file system failure through it instead of
    // throwing, so a locked file does not keep the code from reaching Quit. A save file or folder
    // that does not exist is not an error.
    std::error_code error;
    fs::remove(folder / "SaveManager/appSaveFile.qvsav", error);
    if (fs::exists(folder, error)) fs::remove_all(folder, error);
    if (error) Detavix::LogError(fmt::format("Could not delete the player's data: {}", error.message()));
    Application::Quit();
}

void CheatDebugDashboard::ChangeSpeed(float delta) {
    // The step is added to the current base speed, so clicks add up: from 10, two faster clicks
    // and one slower click give 11.
    if (m_CarProgression) m_CarProgression->SetBaseCarSpeed(m_CarProgression->BaseCarSpeed() + delta);
}

void CheatDebugDashboard::Update() {
    // Reads the live value at each update, so a change of base speed made elsewhere shows up too.
    if (m_Speed && m_CarProgression) m_Speed->SetText(fmt::format("{}", m_CarProgression->BaseCarSpeed()));
}
