/*
 * Sorts the hero's x into lanes, adds up the time spent in each, and reports the totals to the
 * missions whenever the refresh timer runs out. The component's own update only advances that
 * timer; the measuring happens in FixedUpdateTimeInLane, which has to be called from outside. The
 * same table of times also decides when a sidewalk stay has lasted too long and a drone is sent.
 * Segment announcements from the game mode controller switch that sidewalk watch on and off.
 */
#include "game/player/car/LaneTrackingCarComponent.h"

#include "engine/render/Camera.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/foundation/entities/GameEntity.h"
#include "game/foundation/loading/LoadingManager.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/meta/progression/missions/model/MissionEvent.h"
#include "game/meta/progression/missions/model/MissionsUtilities.h"
#include "game/run/modes/GameModeController.h"
#include "game/run/modes/GameModeControllerConfig.h"
#include "game/run/road/Segment.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;
using namespace TavixStudios::Velkar;

ENGINE_CLASS(LaneTrackingCarComponent, Component);

namespace {

constexpr float DRONE_DEPTH = -9.0f;

// Asks the pool first. On a miss it builds a pool of one from the loaded asset, which may be
// either the entity component or its game object, and asks again. Returns null when the asset is
// neither.
Ref<GameEntity> TakeEntity(const std::string& path) {
    const auto pool = InGameServiceLocator::Find<RoadObjectPool>();
    if (const Ref<GameEntity> entity = pool->GetEntity(path)) return entity;

    const Ref<Object> asset = LoadingManager::Instance()->GetAsset(path);
    const Ref<GameEntity> component = asset.As<GameEntity>();
    const Ref<GameObject> prefab = component ? component->GetGameObject() : asset.As<GameObject>();
    if (!prefab) return nullptr;
    pool->CreateEntityPool(path, prefab, 1);
    return pool->GetEntity(path);
}

}  // namespace

void LaneTrackingCarComponent::Describe(Fields<LaneTrackingCarComponent>& fields) {
    fields.Required("m_SidewalkDislodgerPath", &LaneTrackingCarComponent::m_SidewalkDislodgerPath).NamesResource();
}

// The first match wins.
std::optional<LaneTrackingCarComponent::eLane> LaneTrackingCarComponent::LaneAt(float x) {
    // Tested from the outside inward, because 7 would also pass the lane test at 3.75. For
    // example, -4 gives a distance of 4 and so LEFT, while 2 lies between 1.21 and 3.75 and
    // belongs to no lane.
    const float distance = std::abs(x);
    if (distance >= SIDEWALK_X_POSITION_ABSOLUTE) return x < 0.0f ? eLane::SIDEWALK_LEFT : eLane::SIDEWALK_RIGHT;
    if (distance >= LAST_LANE_X_POSITION_ABSOLUTE) return x < 0.0f ? eLane::LEFT : eLane::RIGHT;
    if (distance <= MIDDLE_LANE_X_POSITION_ABSOLUTE) return eLane::MIDDLE;
    return std::nullopt;
}

void LaneTrackingCarComponent::Start() {
    m_RefreshTimer.m_OnDone.Add(this, &LaneTrackingCarComponent::UpdateMissionProgression);
    m_RefreshTimer.Start();
    m_MainCamera = CameraManager::Instance()->MainCamera();
    m_SidewalkStayDurationBeforeDislodge =
        ConfigLoader::Instance()->GameModeConfig()->ActiveConfig.GameModeConfig.SidewalkStayDurationBeforeDislodge;
    m_GameModeController = InGameServiceLocator::Find<GameModeController>();
    if (m_GameModeController) {
        m_GameModeController->SegmentSpawned.Add(this, &LaneTrackingCarComponent::OnSegmentSpawned);
    }
}

void LaneTrackingCarComponent::OnDestroy() {
    if (m_GameModeController) {
        m_GameModeController->SegmentSpawned.Remove(this, &LaneTrackingCarComponent::OnSegmentSpawned);
    }
}

// Sends running totals, not the time since the last report. The restart at the end is what makes
// the report repeat.
void LaneTrackingCarComponent::UpdateMissionProgression() {
    MissionEvent({{MissionEvent::MISSION_KEY, MissionsUtilities::PICK_A_LANE_KEY}})
        .With(MissionPickALane::CURRENT_TIME_SPENT_IN_LANES_KEY, m_TimeSpentInEachLane)
        .Dispatch();
    m_RefreshTimer.Restart();
}

void LaneTrackingCarComponent::FixedUpdateTimeInLane() {
    xPosition = GetTransform()->Position().x;
    const std::optional<eLane> lane = LaneAt(xPosition);
    m_IsOnSidewalk = lane == eLane::SIDEWALK_LEFT || lane == eLane::SIDEWALK_RIGHT;
    if (lane) m_TimeSpentInEachLane[*lane] += Time::DeltaTime();

    // A stay must be unbroken: one step off the sidewalk, or a segment that is not watched, clears
    // both sidewalk times, including what was added just above.
    if (m_IsOnSidewalk && m_IsTrackingSidewalks) {
        CheckSidewalkStay();
    } else {
        ResetSidewalkStay();
    }
}

void LaneTrackingCarComponent::CheckSidewalkStay() {
    for (const eLane side : {eLane::SIDEWALK_LEFT, eLane::SIDEWALK_RIGHT}) {
        if (m_TimeSpentInEachLane[side] < m_SidewalkStayDurationBeforeDislodge) continue;
        return FireSidewalkDrone(side == eLane::SIDEWALK_RIGHT);
    }
}

void LaneTrackingCarComponent::ResetSidewalkStay() {
    m_TimeSpentInEachLane[eLane::SIDEWALK_LEFT] = 0.0f;
    m_TimeSpentInEachLane[eLane::SIDEWALK_RIGHT] = 0.0f;
}

void LaneTrackingCarComponent::FireSidewalkDrone(bool isRight) {
    // Reset before the drone is looked up, so a missing drone is logged once per full stay and not
    // on every step.
    ResetSidewalkStay();
    const Ref<GameEntity> drone = TakeEntity(m_SidewalkDislodgerPath);
    if (!drone) return Log::Error("The sidewalk drone \"{}\" is not loaded.", m_SidewalkDislodgerPath);

    const float x = isRight ? SIDEWALK_X_POSITION_ABSOLUTE : -SIDEWALK_X_POSITION_ABSOLUTE;
    // The orthographic size is half the view's height, so a camera at y 100 with size 10 puts the
    // drone at 110, on the upper edge of the view.
    const float top = m_MainCamera->GetTransform()->Position().y + m_MainCamera->OrthographicSize();
    drone->LoadEntityData();  // no segment lays it, so its flight's timings come from its template
    drone->GetTransform()->SetParent(m_GameModeController->GetTransform());
    drone->GetTransform()->SetPosition({x, top, DRONE_DEPTH});
    drone->Initialize(nullptr);
}

void LaneTrackingCarComponent::OnSegmentSpawned(int, Ref<Segment> segment, Ref<GameObject>) {
    // Follows the segment spawned last, whichever one the hero is on. It starts out false, so
    // nothing is watched until a first segment is announced after Start.
    m_IsTrackingSidewalks = segment->m_Biome == eBiomeId::CITY && segment->m_Type == eGameModeStateId::DODGING_STATE;
}
