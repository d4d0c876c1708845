/*
 * Counts a duration down by each frame's time and raises the completion events once it runs out.
 * Both start calls go through Reset and Stop, so a run begins with the full duration, unpaused and
 * without an overshoot.
 */
#include "core/time/Timer.h"

#include <algorithm>

#include "core/pausing/PauseManager.h"
#include "engine/base/Math.h"
#include "engine/scene/Time.h"

using namespace Engine;

float Timer::Ratio() const {
    // A duration of 0 would divide by zero. With 3 of 4 seconds left, the ratio is 0.25.
    return m_StartTime == 0.0f ? 1.0f : Mathf::Clamp01(1.0f - TimeLeft() / m_StartTime);
}

float Timer::DeltaTime() const {
    return m_UseUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
}

void Timer::Start() {
    Reset();
    m_IsStarted = true;
}

void Timer::Start(float time) {
    m_StartTime = time;
    Start();
}

void Timer::Stop() {
    m_IsStarted = false;
    m_IsDone = false;
    m_TimeLeft = m_StartTime;
}

void Timer::Reset() {
    Stop();
    m_IsPaused = false;
    m_DoneTimeOver = 0.0f;
}

void Timer::Resume() {
    m_IsPaused = false;
    if (!m_IsStarted) Start();
}

void Timer::Update() {
    if (!m_IsStarted || m_IsPaused || (m_IsHandlingPauseManager && PauseManager::Instance()->IsPaused())) return;
    m_TimeLeft -= DeltaTime();
    if (!(m_TimeLeft <= ROUNDING_LEFT)) return m_OnUpdate();

    // With 0.01 s left and a frame of 0.016 s, the overshoot is 0.006 s.
    m_DoneTimeOver = std::max(0.0f, static_cast<float>(-m_TimeLeft));
    m_TimeLeft = 0.0;
    m_IsStarted = false;
    m_IsDone = true;
    const Ref<Timer> self = this;  // a handler may destroy it
    m_OnDone();
    if (self) m_OnTimerDone(*this);
}
