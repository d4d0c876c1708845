/*
 * Connects the boss list panel's buttons to their handlers, fills a dropdown with the known
 * bosses, and passes a request to defeat the next boss on to the sequencer. SetupUI and ClearUI
 * are a pair: what one adds, the other removes.
 */
#include "debug/panels/BossLeaderboardDebugDashboard.h"

#include <fmt/format.h>

#include "debug/dashboard/DebugDashboardUtility.h"
#include "engine/canvas/Controls.h"
#include "game/enemies/ladder/BossData.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/meta/progression/bosslist/BossLeaderboardSequencer.h"

using namespace Engine;

ENGINE_CLASS(BossLeaderboardDebugDashboard, SubDashboard);

void BossLeaderboardDebugDashboard::Describe(Fields<BossLeaderboardDebugDashboard>& fields) {
    fields.Optional("m_Sequencer", &BossLeaderboardDebugDashboard::m_Sequencer);
    fields.Optional("m_DefeatNextBoss", &BossLeaderboardDebugDashboard::m_DefeatNextBoss);
    fields.Optional("m_DefeatAll", &BossLeaderboardDebugDashboard::m_DefeatAll);
    fields.Optional("m_BossIndexDropdown", &BossLeaderboardDebugDashboard::m_BossIndexDropdown);
    fields.Optional("m_SetBoss", &BossLeaderboardDebugDashboard::m_SetBoss);
}

void BossLeaderboardDebugDashboard::SetupUI() {
    // Nothing is cleared beforehand, so ClearUI has to run between two setups to keep one handler
    // per button.
    if (m_DefeatNextBoss) m_DefeatNextBoss->Click.Add(this, &BossLeaderboardDebugDashboard::DefeatNextBoss);
    if (m_DefeatAll) m_DefeatAll->Click.Add(this, &BossLeaderboardDebugDashboard::DefeatAllBosses);
    if (m_SetBoss) m_SetBoss->Click.Add(this, &BossLeaderboardDebugDashboard::SetBossIndex);

    std::vector<std::string> options;
    const auto bosses = BossDataManager::Instance()->GetAllBossDatas();
    for (size_t i = 0; i < bosses.size(); ++i) {
        // Numbers start at one, so the boss at index 0 is listed as 1 and index 4 as 5. The name
        // is the localized one, so don't use the text as a key.
        options.push_back(fmt::format("{0}-{1}", i + 1, bosses[i]->LocalizedBossName()));
    }
    // Copied out before the list is moved away in the next call, and guarded because front() on an
    // empty vector is undefined.
    const std::string first = options.empty() ? std::string() : options.front();
    DebugDashboardUtility::LoadDropdown(m_BossIndexDropdown, std::move(options), first);
}

void BossLeaderboardDebugDashboard::ClearUI() {
    if (m_DefeatNextBoss) m_DefeatNextBoss->Click.Remove(this, &BossLeaderboardDebugDashboard::DefeatNextBoss);
    if (m_DefeatAll) m_DefeatAll->Click.Remove(this, &BossLeaderboardDebugDashboard::DefeatAllBosses);
    if (m_SetBoss) m_SetBoss->Click.Remove(this, &BossLeaderboardDebugDashboard::SetBossIndex);
    DebugDashboardUtility::ClearDropdown(m_BossIndexDropdown, true);
}

void BossLeaderboardDebugDashboard::DefeatNextBoss() {
    // Without a sequencer the press does nothing.
    if (m_Sequencer) m_Sequencer->Testing_DefeatNextBoss();
}
