/*
 * Adds a drawn lane to the plain mission and turns the time spent in it into progress.
 * LoadProgress restores the lane or draws one, and ShouldHandleEvent translates the lane times of
 * an event into the new value that the base then compares with its count.
 */
#include "game/meta/progression/missions/model/MissionPickALane.h"

#include "engine/base/Format.h"
#include "game/meta/progression/missions/model/MissionEvent.h"
#include "game/meta/progression/missions/slots/MissionDataManager.h"
#include "persistence/save/SaveManager.h"

using namespace Engine;

namespace TavixStudios::Velkar {

std::string MissionPickALane::LaneSaveKey() const {
    return Format(CURRENT_LANE_SAVE_KEY, ConfigData().Key);
}

std::string MissionPickALane::Description() const {
    const auto word = std::ranges::find(LaneStrings, m_CurrentLane, [](const auto& entry) { return entry.first; });
    return DescribeWith(NumericalObjectives(), word == LaneStrings.end() ? "" : Localize(word->second));
}

void MissionPickALane::LoadProgress() {
    // Comes first because the SaveProgress below also writes the count, and would otherwise
    // overwrite the saved one with 0.
    BaseMission::LoadProgress();
    const std::string saved = SaveManager::Instance()->Load(LaneSaveKey(), "");
    m_CurrentLane = TryParseEnum<eLane>(saved);
    // An empty optional compares as less than any lane, so a failed parse falls through to the
    // draw, as do the sidewalks, which lie after RIGHT in the enum.
    if (m_CurrentLane >= eLane::LEFT && m_CurrentLane <= eLane::RIGHT) return;
    if (!saved.empty())
        Log::Error("The saved lane \"{}\" of {} is not one to ask for; another is drawn.", saved, LaneSaveKey());

    const int drawn = MissionDataManager::Instance()->MyRandom().Range(0, static_cast<int>(LaneStrings.size()));
    m_CurrentLane = LaneStrings[drawn].first;
    SaveProgress();
}

void MissionPickALane::SaveProgress() {
    BaseMission::SaveProgress();
    // The empty text makes the next load draw a lane without logging an error.
    SaveManager::Instance()->Save(LaneSaveKey(), m_CurrentLane ? EnumName(*m_CurrentLane) : "");
}

void MissionPickALane::Completed() {
    BaseMission::Completed();
    m_CurrentLane.reset();
}

bool MissionPickALane::ShouldHandleEvent(MissionEvent& missionEvent) const {
    const auto* times = missionEvent.Values.Get(CURRENT_TIME_SPENT_IN_LANES_KEY).TryAs<LaneTimes>();
    if (!times || !m_CurrentLane || !BaseMission::ShouldHandleEvent(missionEvent)) return false;

    const auto lane = times->find(*m_CurrentLane);
    // Whole seconds only: 12.9 in the lane gives 12. The base keeps the larger value, so a later
    // run of 8 does not lower it.
    missionEvent.With(MissionEvent::NEW_VALUE_KEY, lane == times->end() ? 0 : static_cast<int>(lane->second));
    return true;
}

}  // namespace TavixStudios::Velkar
