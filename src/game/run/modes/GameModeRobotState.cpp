/*
 * Plays the robot mode with the base class's segments, except in BONUS, which has its own list.
 */
#include "game/run/modes/GameModeRobotState.h"

#include "game/run/road/Segment.h"

using namespace Engine;

ENGINE_CLASS(GameModeRobotState, GameModeDistanceState);

void GameModeRobotState::Describe(Fields<GameModeRobotState>& fields) {
    fields.Optional("m_BonusSegments", &GameModeRobotState::m_BonusSegments);
}

SegmentList GameModeRobotState::GetActiveSegments() {
    if (m_TransitionState == eTransitionState::BONUS) return m_BonusSegments;
    return GameModeDistanceState::GetActiveSegments();
}

// Goes through GetActiveSegments so that BONUS is judged by its own list; if that is empty, the
// answer is false.
bool GameModeRobotState::HasSegmentsForTransition() {
    return !GetActiveSegments().empty();
}

void GameModeRobotState::OnPlayerRevived(Ref<SegmentSpawner> segmentSpawner) {
    GameModeDistanceState::OnPlayerRevived(segmentSpawner);
    RemoveEnemyProjectiles();
}
