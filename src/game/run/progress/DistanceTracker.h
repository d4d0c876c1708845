/*
 * Declares the tracker that keeps the hero's position as two parts, the last y seen and an offset
 * that absorbs the start and every world shift. Their sum is the distance moved, while a separate
 * remainder feeds the score.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/loop/IOrderableExecution.h"

class RunProgression;
class ScoreConfig;
class WorldShifter;

/// Follows the hero up the road, across world shifts, for the distance score and the run's progression.
class DistanceTracker final : public Engine::Component, public IOrderableExecution {
public:
    DistanceTracker() : Component(Passive{}) {}
    static void Describe(Engine::Fields<DistanceTracker>& fields);

    void OnAwake() override;
    void OnStart() override;
    void OnPhysicsUpdate() override;

    // This is net movement, so driving backwards lowers it.
    float MetersMoved() const { return m_CachedPlayerDistance + m_ShiftedAmount; }
    float SegmentUnitsMoved() const;
    float DistanceScoreIncrement() const;

private:
    void OnShift(Engine::Vector3 shiftAmount);

    Engine::Ref<Engine::Transform> m_CarMover;
    Engine::Ref<WorldShifter> m_Shifter;
    Engine::Ref<RunProgression> m_RunProgression;
    Engine::Ref<ScoreConfig> m_ScoreConfig;
    // In current world coordinates, so it must be corrected on every shift before the next physics
    // update compares against it.
    float m_CachedPlayerDistance = 0.0f;
    float m_ShiftedAmount = 0.0f;
    // Distance not yet turned into score events.
    float m_DistanceSinceLastIncrement = 0.0f;
};
