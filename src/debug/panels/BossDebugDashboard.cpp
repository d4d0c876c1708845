/*
 * Keeps the text of the pattern picked in the dropdown, and empties the dropdown when the panel is
 * cleared.
 */
#include "debug/panels/BossDebugDashboard.h"

#include "debug/dashboard/DebugDashboardUtility.h"
#include "engine/canvas/Controls.h"

ENGINE_CLASS(BossDebugDashboard, SubDashboard);

void BossDebugDashboard::Describe(Engine::Fields<BossDebugDashboard>& fields) {
    fields.Optional("m_PatternDropdown", &BossDebugDashboard::m_PatternDropdown);
    fields.Optional("m_ForcePatternButton", &BossDebugDashboard::m_ForcePatternButton);
    fields.Optional("m_CurrentFlyingBoss", &BossDebugDashboard::m_CurrentFlyingBoss);
}

void BossDebugDashboard::ClearUI() {
    DebugDashboardUtility::ClearDropdown(m_PatternDropdown, true);
}

void BossDebugDashboard::OnPatternSelected(int index) {
    // An index outside the list leaves the earlier choice standing: with three options, 0 to 2
    // pass while -1 and 3 do not.
    if (!m_PatternDropdown || index < 0 || index >= int(m_PatternDropdown->Options().size())) return;
    m_SelectedPattern = m_PatternDropdown->Options()[index];
}
