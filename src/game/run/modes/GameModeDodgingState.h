#pragma once

#include "game/run/modes/GameModeDistanceState.h"

/// Driving among obstacles. Its road is dealt from bags that last from run to run, and it has no entry or exit.
class GameModeDodgingState final : public GameModeDistanceState {
public:
    SegmentList GetActiveSegments() override;
    bool HasSegmentsForTransition() override;
    void OnPlayerRevived(Engine::Ref<SegmentSpawner> segmentSpawner) override;
};
