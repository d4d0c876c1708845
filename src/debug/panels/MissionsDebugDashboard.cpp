/*
 * Turns a slot index from a button into a step, a completion or a skipped timer for that mission
 * slot. Both handlers look the mission up through MissionIn, which gives null for an index out of
 * range as well as for an empty slot.
 */
#include "debug/panels/MissionsDebugDashboard.h"

#include "game/meta/progression/missions/model/BaseMission.h"
#include "game/meta/progression/missions/model/MissionEvent.h"
#include "game/meta/progression/missions/slots/MissionDataManager.h"

using namespace TavixStudios::Velkar;

ENGINE_CLASS(MissionsDebugDashboard, DebugDashboard);

namespace {

std::shared_ptr<BaseMission> MissionIn(int index) {
    const auto& missions = MissionDataManager::Instance()->Missions();
    if (index < 0 || index >= int(missions.size())) return nullptr;
    return missions[index];
}

}  // namespace

void MissionsDebugDashboard::OnClick(int index) {
    if (const auto mission = MissionIn(index)) MissionEvent::ForMission(mission->ConfigData().Key).Dispatch();
}

void MissionsDebugDashboard::OnSkipTimerClick(int index) {
    const auto manager = MissionDataManager::Instance();
    // A mission in the slot takes precedence. The timer is skipped only when the slot holds none
    // and TimerIndex finds a timer, which it reports as zero or more.
    if (MissionIn(index)) {
        manager->CompleteMission(index);
    } else if (manager->TimerIndex(index) >= 0) {
        manager->SkipTimer(index);
    }
}
