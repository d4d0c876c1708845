/*
 * Measures a mode's main phase by the road placed, not the road driven. OnSegmentSpawned adds up
 * lengths in m_CurrentUnitDistance, and IsMainConditionComplete compares the sum with the length
 * to travel.
 */
#include "game/run/modes/GameModeDistanceState.h"

#include <algorithm>

#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/player/projectiles/ProjectileController.h"
#include "game/run/modes/GameModeContext.h"

using namespace Engine;

ENGINE_CLASS(GameModeDistanceState, GameModeState);
ENGINE_CLASS(GameModeStartingState, GameModeDistanceState);
ENGINE_CLASS(GameModeEmptyState, GameModeDistanceState);

void GameModeDistanceState::Describe(Fields<GameModeDistanceState>& fields) {
    fields.Required("m_SegmentUnitsToTravel", &GameModeDistanceState::m_SegmentUnitsToTravel);
}

Ref<DistanceTracker> GameModeDistanceState::GetDistanceTracker() const {
    return GetGameModeContext()->GetDistanceTracker();
}

// The last segment may overshoot: with 10 units to travel and three segments of 4, the sum is 12
// and the answer 0, not -2.
float GameModeDistanceState::RemainingDistanceInUnits() const {
    return std::max(SegmentUnitsToTravel() - m_CurrentUnitDistance, 0.0f);
}

// Fills the count first, so that UpdateState finds the main condition met.
void GameModeDistanceState::ForceEndState() {
    m_CurrentUnitDistance = SegmentUnitsToTravel();
    UpdateState();
}

void GameModeDistanceState::OnSegmentSpawned(int segmentUnitLength, Ref<Segment> segment) {
    GameModeState::OnSegmentSpawned(segmentUnitLength, segment);
    if (m_TransitionState == eTransitionState::MAIN) m_CurrentUnitDistance += static_cast<float>(segmentUnitLength);
}

// The next visit to this mode must count from zero.
void GameModeDistanceState::OnExitComplete() {
    GameModeState::OnExitComplete();
    m_CurrentUnitDistance = 0.0f;
}

void GameModeDistanceState::RemoveEnemyProjectiles() {
    InGameServiceLocator::Instance()->GetService<ProjectileController>()->RemoveAllEnnemyProjectiles();
}
