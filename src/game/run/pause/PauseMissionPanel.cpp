/*
 * Lists the current missions in a fixed set of rows, or shows the wait for a new one when there
 * are none. SetShown reads the missions once and packs them into the rows from the top. Update
 * then touches only the waiting titles and their timer, so progress does not change while the
 * panel is open.
 */
#include "game/run/pause/PauseMissionPanel.h"

#include "engine/base/Format.h"
#include "game/meta/progression/events/EventManager.h"
#include "game/meta/progression/missions/model/BaseMission.h"
#include "game/meta/progression/missions/model/MissionsUtilities.h"
#include "game/meta/progression/missions/slots/MissionDataManager.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"
#include "ui/widgets/layout/ProgressBar.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;
using namespace TavixStudios::Velkar;

ENGINE_CLASS(PauseMissionPanel, Component);

namespace {

void ShowMission(const PauseMissionPanel::Row& row, const BaseMission& mission) {
    // No mission is replaced during a run.
    if (row.Icon->ChildCount() == 0) {
        MissionsUtilities::BuildIcon(mission.IconLayers(), row.Icon, TavixSpriteAtlasData::Load(mission.AtlasName()));
    }
    // The lower limit of 1 keeps the bar's division from dividing by zero.
    const int goal = std::max(mission.NumericalObjectives(), 1);
    // Progress is capped at the goal: 12 of 10 gives a full bar, 3 of 8 gives 0.375. A completed
    // mission fills the bar whatever its counter says.
    const int progress = mission.IsCompleted() ? goal : std::min(mission.CurrentProgress(), goal);
    const bool isCounted = mission.ShowNumericalCounter() && !mission.IsCompleted();
    row.Description->UpdateText(mission.Description());
    row.Count->UpdateText(isCounted ? Format("{0}/{1}", progress, goal) : "");
    row.Bar->SetRatio(static_cast<float>(progress) / static_cast<float>(goal));
    row.Checkmark->SetActive(mission.IsCompleted());
}

}  // namespace

void PauseMissionPanel::Row::Describe(Fields<Row>& fields) {
    fields.Required("Root", &Row::Root);
    fields.Required("Icon", &Row::Icon);
    fields.Required("Description", &Row::Description);
    fields.Required("Count", &Row::Count);
    fields.Required("Bar", &Row::Bar);
    fields.Required("Checkmark", &Row::Checkmark);
}

void PauseMissionPanel::Describe(Fields<PauseMissionPanel>& fields) {
    fields.Required("m_Rows", &PauseMissionPanel::m_Rows);
    fields.Required("m_NoMissionLayout", &PauseMissionPanel::m_NoMissionLayout);
    fields.Required("m_NewMissionInTitle", &PauseMissionPanel::m_NewMissionInTitle);
    fields.Required("m_MissionAvailableTitle", &PauseMissionPanel::m_MissionAvailableTitle);
    fields.Required("m_MissionsTimer", &PauseMissionPanel::m_MissionsTimer);
}

void PauseMissionPanel::SetShown(bool isShown) {
    GetGameObject()->SetActive(isShown);
    if (!isShown) return;

    size_t used = 0;
    for (const auto& mission : MissionDataManager::Instance()->Missions()) {
        // Empty mission slots are skipped without using up a row, and missions beyond the last row
        // are left out.
        if (mission && used < m_Rows.size()) ShowMission(m_Rows[used++], *mission);
    }
    // With two missions and three rows, the third row is hidden.
    for (size_t i = 0; i < m_Rows.size(); ++i) m_Rows[i].Root->SetActive(i < used);
    m_NoMissionLayout->SetActive(used == 0);
    // Called directly so that titles and timer are right at once. It reads the layout's active
    // state, so it has to follow the line above.
    Update();
}

void PauseMissionPanel::Update() {
    if (!m_NoMissionLayout->IsActiveSelf()) return;
    const Ref<MissionDataManager> missions = MissionDataManager::Instance();
    const int timer = missions->ShortestTimerIndex();
    // A negative index means that no timer runs and counts as zero seconds, which shows the
    // mission as available.
    const float seconds = timer < 0 ? 0.0f : static_cast<float>(missions->TimeUntilTimerIsDone(timer).TotalSeconds());
    // The float keeps fractions, so with 0.4 s left the countdown title is still on.
    m_NewMissionInTitle->SetActive(seconds > 0.0f);
    m_MissionAvailableTitle->SetActive(seconds <= 0.0f);
    m_MissionsTimer->UpdateText(seconds > 0.0f ? WorldWideEvents::EventManager::FormatTime(seconds) : "");
}
