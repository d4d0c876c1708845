#pragma once

#include "game/run/modes/GameModeState.h"

class DistanceTracker;

/// A mode whose main phase ends once a number of segment units has been placed.
class GameModeDistanceState : public GameModeState {
public:
    static void Describe(Engine::Fields<GameModeDistanceState>& fields);

    float SegmentUnitsToTravel() const { return static_cast<float>(m_SegmentUnitsToTravel); }
    float DistanceRatio() const { return m_CurrentUnitDistance / SegmentUnitsToTravel(); }
    Engine::Ref<DistanceTracker> GetDistanceTracker() const;
    /// Holds for later visits too.
    virtual void OverrideGameModeLength(int segmentUnitsToTravel) { m_SegmentUnitsToTravel = segmentUnitsToTravel; }

    float RemainingDistanceInUnits() const override;
    void ForceEndState() override;
    void OnSegmentSpawned(int segmentUnitLength, Engine::Ref<Segment> segment) override;

protected:
    bool IsMainConditionComplete() const override { return m_CurrentUnitDistance >= SegmentUnitsToTravel(); }
    void OnExitComplete() override;
    /// For the revival in modes that have turrets.
    void RemoveEnemyProjectiles();

    int m_SegmentUnitsToTravel = 0;
    float m_CurrentUnitDistance = 0.0f;
};

class GameModeStartingState final : public GameModeDistanceState {};

class GameModeEmptyState final : public GameModeDistanceState {};
