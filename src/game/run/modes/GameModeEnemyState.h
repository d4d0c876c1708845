#pragma once

#include "game/run/modes/GameModeState.h"

/// A mode whose main phase lasts until the context has no enemy left to defeat.
class GameModeEnemyState : public GameModeState {
public:
    static constexpr const char* DEATH_SEQUENCE_PATH = "Prefabs/GameEntities/Enemies/DeathSequence";

    float RemainingDistanceInUnits() const override { return -1.0f; }
    void ForceEndState() override {}

protected:
    bool IsMainConditionComplete() const override;
};
