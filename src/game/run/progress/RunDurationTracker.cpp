/*
 * Adds each frame's scaled and unscaled time to two separate clocks while tracking is on.
 */
#include "game/run/progress/RunDurationTracker.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"

using namespace Engine;

ENGINE_CLASS(RunDurationTracker, Component);

void RunDurationTracker::ResetTracking() {
    // Without this, a running tracker would start counting again from zero on the next update.
    StopTracking();
    m_ElapsedTime = 0.0f;
    m_UnscaledElapsedTime = 0.0f;
}

void RunDurationTracker::Update() {
    if (!m_IsRunning) return;
    m_ElapsedTime += Time::DeltaTime();
    m_UnscaledElapsedTime += Time::UnscaledDeltaTime();
}
