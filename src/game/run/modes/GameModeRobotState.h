#pragma once

#include "game/run/modes/GameModeDistanceState.h"

/// Shooting a way through the base, with one bonus segment before the exit.
class GameModeRobotState final : public GameModeDistanceState {
public:
    static void Describe(Engine::Fields<GameModeRobotState>& fields);

    SegmentList GetActiveSegments() override;
    bool HasSegmentsForTransition() override;
    void OnPlayerRevived(Engine::Ref<SegmentSpawner> segmentSpawner) override;

private:
    SegmentList m_BonusSegments;
};
