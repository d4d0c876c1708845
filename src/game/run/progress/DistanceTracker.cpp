/*
 * Measures the hero's movement along y on each physics update, raises distance score events from
 * it and hands the position on to RunProgression. OnStart takes the starting position as zero,
 * subscribes to world shifts and initialises the progression before any distance is passed to it.
 * When the world shifts, the stored positions move with it, so a shift never counts as driving.
 */
#include "game/run/progress/DistanceTracker.h"

#include "engine/assets/Fields.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/run/progress/RunProgression.h"
#include "game/run/road/Segment.h"
#include "game/run/road/WorldShifter.h"
#include "game/run/score/ScoreConfig.h"
#include "game/run/score/ScoreEvent.h"

using namespace Engine;

ENGINE_CLASS(DistanceTracker, Component);

void DistanceTracker::Describe(Fields<DistanceTracker>& fields) {
    fields.Required("m_CarMover", &DistanceTracker::m_CarMover);
    fields.Required("m_Shifter", &DistanceTracker::m_Shifter);
    fields.Required("m_RunProgression", &DistanceTracker::m_RunProgression);
}

void DistanceTracker::OnAwake() {
    m_ScoreConfig = ConfigLoader::Instance()->GetScoreConfig();
}

void DistanceTracker::OnStart() {
    // The hero starts some way up the road, which is not distance driven.
    m_CachedPlayerDistance = m_CarMover->Position().y;
    // Cancels the starting height: a start at y 10 stores -10, so MetersMoved begins at 0.
    m_ShiftedAmount = -m_CachedPlayerDistance;
    m_Shifter->OnWorldShifted.Add(this, &DistanceTracker::OnShift);
    m_RunProgression->Init();
}

void DistanceTracker::OnPhysicsUpdate() {
    const float y = m_CarMover->Position().y;
    // The exchange returns the last position while storing the new one, so each stretch is added
    // once.
    m_DistanceSinceLastIncrement += y - std::exchange(m_CachedPlayerDistance, y);
    if (m_DistanceSinceLastIncrement >= DistanceScoreIncrement()) {
        // Subtracting rather than zeroing carries the remainder over: with an increment of 1, a
        // sum of 1.3 scores once and leaves 0.3. One update sends at most one event.
        m_DistanceSinceLastIncrement -= DistanceScoreIncrement();
        TavixStudios::Velkar::GameEvents::GameEventDispatcher::DispatchEvent(ScoreEvent(eScoreType::DISTANCE, 1.0f));
    }
    m_RunProgression->UpdateDistance(y);
}

void DistanceTracker::OnShift(Vector3 shiftAmount) {
    // The two changes cancel out in MetersMoved. From a start at 10, a car at 1010 has moved 1000;
    // a shift of -1000 leaves 10 + 990, still 1000.
    m_CachedPlayerDistance += shiftAmount.y;
    m_ShiftedAmount -= shiftAmount.y;
    m_RunProgression->OnWorldShift(shiftAmount);
}

float DistanceTracker::SegmentUnitsMoved() const {
    return MetersMoved() / Segment::UNIT_LENGTH;
}

float DistanceTracker::DistanceScoreIncrement() const {
    return m_ScoreConfig ? m_ScoreConfig->DistanceScoreIncrement() : 1.0f;
}
