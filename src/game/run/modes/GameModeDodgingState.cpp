/*
 * Supplies the dodging road: a single segment per request in the main phase, biome transition
 * segments in the others.
 */
#include "game/run/modes/GameModeDodgingState.h"

#include "game/run/road/SegmentDataManager.h"

using namespace Engine;

ENGINE_CLASS(GameModeDodgingState, GameModeDistanceState);

SegmentList GameModeDodgingState::GetActiveSegments() {
    if (m_TransitionState != eTransitionState::MAIN) return TakeBiomeTransitionSegments();

    const Ref<Segment> segment = SegmentDataManager::Instance()->GetSegment({m_GameModeStateId, CurrentBiome()});
    return segment ? SegmentList{segment} : SegmentList();
}

// MAIN answers without calling GetActiveSegments, because that would draw a segment from the bag
// just to check.
bool GameModeDodgingState::HasSegmentsForTransition() {
    return m_TransitionState == eTransitionState::MAIN || !TakeBiomeTransitionSegments().empty();
}

void GameModeDodgingState::OnPlayerRevived(Ref<SegmentSpawner> segmentSpawner) {
    GameModeDistanceState::OnPlayerRevived(segmentSpawner);
    RemoveEnemyProjectiles();
}
